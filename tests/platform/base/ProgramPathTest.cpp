#include "platform/base/ProgramPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

namespace {

// The look-up as it was first written, each folder listed through QDir:
// the reference that the faster one must agree with.
namespace listed {

QString matchingEntry(const QString& dir, const QString& part) {
    if (part == u"." || part == u".." || QFileInfo::exists(dir + part)) return part;
    const QStringList entries =
        QDir(dir.isEmpty() ? QStringLiteral(".") : dir)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(part, Qt::CaseInsensitive) == 0) return e;
    }
    return QString();
}

QString resolve(const QString& path) {
    const QString p = kl::programpath::withSlashes(path);
    const QStringList parts = p.split(u'/');
    QString out = p.startsWith(u'/') ? QStringLiteral("/") : QString();
    bool found = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty()) continue;
        QString entry = found ? matchingEntry(out, part) : QString();
        if (entry.isEmpty()) {
            found = false;
            entry = part;
        }
        out += entry;
        if (i + 1 < parts.size()) out += u'/';
    }
    return out;
}

}  // namespace listed

}  // namespace

TEST_F(ProgramPathTest, ResolvesAsAListingOfEachFolderDoes) {
    ASSERT_TRUE(QDir(root()).mkpath("Sub/Deep"));
    for (const char* name : {"dati.TXT", "DATI.txt", "Zeta.txt", "zeta.TXT", "ZETA.txt", "zz.txt", ".Nascosto",
                             "Sub/Deep/File.Dat", "Sub/deep.txt", "Città.txt", "Bad/altro.BAD"})
        touch(QString::fromUtf8(name));
    ASSERT_TRUE(QFile::link(root() + "/nowhere", root() + "/Rotto"));  // a broken link is an entry too
    ASSERT_TRUE(QFile::link(root() + "/Bad", root() + "/Collegamento"));
    const char* const names[] = {
        "KL5500.INI",
        "kl5500.ini",
        "KL5500.ini",
        "kl5500.mdb",
        "BAD\\kl5500.bad",
        "bad/KL5500.BAD",
        "Bad/KL5500.bad",
        "BAD\\nuovo.txt",
        "CAR\\KL5500.car",
        "Bad\\",
        "bad\\\\kl5500.bad",
        "bad//",
        "./BAD/../kl5500.MDB",
        "dati.txt",
        "Dati.Txt",
        "DATI.TXT",
        "zEtA.txt",
        "ZETA.TXT",
        "zeta.txt",
        "ZZ.TXT",
        ".nascosto",
        "SUB\\DEEP\\file.dat",
        "sub/DEEP.TXT",
        "sub/deep/",
        "Sub/Deep/Nuovo",
        "CITTÀ.TXT",
        "città.txt",
        "ROTTO",
        "rotto/x",
        "COLLEGAMENTO/ALTRO.bad",
        "collegamento/../KL5500.INI",
        "kl5500.ini/",
        "KL5500.INI/x",
        "",
    };
    for (const char* name : names) {
        const QString written = QString::fromUtf8(name);
        for (const QString& path : {kl::programpath::join(programFolder(), written), written}) {
            // Relative names are read from the current folder.
            const QString current = QDir::currentPath();
            ASSERT_TRUE(QDir::setCurrent(root()));
            const QString resolved = kl::programpath::resolve(path);
            const QString expected = listed::resolve(path);
            QDir::setCurrent(current);
            EXPECT_EQ(resolved.toStdString(), expected.toStdString()) << path.toStdString();
        }
    }
    EXPECT_EQ(kl::programpath::inFolder(root(), "zEtA.txt"), root() + "/ZETA.txt");
    EXPECT_EQ(kl::programpath::inFolder(root(), "rotto"), root() + "/Rotto");
    EXPECT_EQ(kl::programpath::resolve("/"), "/");
}
