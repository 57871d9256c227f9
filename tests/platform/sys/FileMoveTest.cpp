#include "platform/sys/FileMove.h"

#include "platform/base/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileMoveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

TEST_F(FileMoveTest, AMissingSourceLeavesTheDestinationAlone) {
    write("dest.car", "old");
    kl::moveFile(path("none.txt"), path("dest.car"));
    EXPECT_EQ(read("dest.car"), "old");
}

TEST_F(FileMoveTest, MovesIntoANewFolderAndReplacesAnExistingFile) {
    write("kl_corsi.txt", "first");
    // Destinations are built with "\" as separator.
    const QString destination = QString(dir.path() + "/CAR\\kl_corsi.car");
    kl::moveFile(path("kl_corsi.txt"), destination);
    EXPECT_EQ(read("CAR/kl_corsi.car"), "first");
    EXPECT_FALSE(QFileInfo::exists(path("kl_corsi.txt")));

    write("kl_corsi.txt", "second");
    kl::moveFile(path("kl_corsi.txt"), destination);
    EXPECT_EQ(read("CAR/kl_corsi.car"), "second");
    EXPECT_FALSE(QFileInfo::exists(path("kl_corsi.txt")));
}

TEST_F(FileMoveTest, AFolderTwoLevelsDeepIsNotCreatedAndTheSourceStays) {
    write("a.txt", "a");
    try {
        kl::moveFile(path("a.txt"), path("x/y/a.car"));
        FAIL() << "moved";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 76);
    }
    EXPECT_EQ(read("a.txt"), "a");
}

}  // namespace
