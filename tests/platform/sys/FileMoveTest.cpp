#include "platform/sys/FileMove.h"

#include "platform/base/AppError.h"
#include "support/ErrorNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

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

TEST_F(FileMoveTest, TheDestinationIsNeverMissingWhileItIsReplaced) {
    write("dest.car", "0");
    std::atomic<bool> done{false};
    std::atomic<int> missing{0};
    const QByteArray dest = QFile::encodeName(path("dest.car"));
    std::thread watcher([&] {
        while (!done) {
            struct stat st {};
            if (::stat(dest.constData(), &st) != 0) ++missing;
        }
    });
    for (int i = 1; i <= 3000; ++i) {
        write("kl_corsi.txt", QByteArray::number(i));
        kl::moveFile(path("kl_corsi.txt"), path("dest.car"));
    }
    done = true;
    watcher.join();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(read("dest.car"), "3000");
}

TEST_F(FileMoveTest, AFailedMoveLeavesTheDestinationAsItWas) {
    write("a.txt", "new");
    ASSERT_TRUE(QDir().mkpath(path("dest.car/inside")));
    EXPECT_NE(kl::test::errorNumberOf([&] { kl::moveFile(path("a.txt"), path("dest.car")); }), 0);
    EXPECT_TRUE(QFileInfo(path("dest.car/inside")).isDir());
    EXPECT_EQ(read("a.txt"), "new");
}

}  // namespace
