#include "platform/base/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProgramPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root()).mkpath("Bad"));
        for (const char* name : {"KL5500.ini", "kl5500.MDB", "Bad/KL5500.bad"}) touch(name);
    }

    QString root() const { return dir_.path(); }
    // The program folder as the program keeps it: with a trailing "\".
    QString programFolder() const { return root() + "\\"; }

    void touch(const QString& name) {
        QFile f(root() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(ProgramPathTest, NamesResolveToExistingFilesIgnoringCase) {
    struct Case {
        const char* name;
        const char* resolved;
    };
    const Case cases[] = {
        {"KL5500.INI", "/KL5500.ini"},
        {"kl5500.mdb", "/kl5500.MDB"},
        {"BAD\\kl5500.bad", "/Bad/KL5500.bad"},
        {"bad/KL5500.BAD", "/Bad/KL5500.bad"},
        {"BAD\\nuovo.txt", "/Bad/nuovo.txt"},    // a new file in an existing folder
        {"CAR\\KL5500.car", "/CAR/KL5500.car"},  // nothing matches: kept as given
        {"Bad\\", "/Bad/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kl::programpath::inFolder(programFolder(), c.name), root() + c.resolved) << c.name;
    }
}

TEST_F(ProgramPathTest, AnExactMatchWinsOverAnotherCase) {
    touch("dati.TXT");
    touch("DATI.txt");
    EXPECT_EQ(kl::programpath::inFolder(root(), "DATI.txt"), root() + "/DATI.txt");
    EXPECT_EQ(kl::programpath::inFolder(root(), "dati.TXT"), root() + "/dati.TXT");
    const QString other = kl::programpath::inFolder(root(), "Dati.Txt");
    EXPECT_TRUE(other == root() + "/DATI.txt" || other == root() + "/dati.TXT") << other.toStdString();
}

TEST(ProgramPath, JoinTakesEitherSeparator) {
    EXPECT_EQ(kl::programpath::join("/prog\\", "BAD\\x.bad"), "/prog/BAD/x.bad");
    EXPECT_EQ(kl::programpath::join("/prog//", "x"), "/prog/x");
    EXPECT_EQ(kl::programpath::join("/prog", "/altro/x"), "/altro/x");
    EXPECT_EQ(kl::programpath::join("", "x\\y"), "x/y");
    EXPECT_EQ(kl::programpath::join("/", "x"), "/x");
}
