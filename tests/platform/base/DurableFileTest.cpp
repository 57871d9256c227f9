#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using kl::FileWrite;

namespace {

// The file already there: 900 bytes, and a disk that takes 4,096 bytes of
// any one file.
const QByteArray kOld = QByteArray(900, 'o');
constexpr rlim_t kRoom = 4096;

class DurableFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(kOld), kOld.size());
        QFile source(path() + QStringLiteral(".src"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        ASSERT_EQ(source.write(QByteArray(5000, 's')), 5000);
    }
    QString path() const { return dir_.filePath(QStringLiteral("file.txt")); }
    QByteArray bytesOnDisk() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The folder's files besides the copy's source.
    QStringList filesInFolder() const {
        QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeOne(QStringLiteral("file.txt.src"));
        return files;
    }

    QTemporaryDir dir_;
};

// Each way the program writes a file whole, over the file already there, on
// a disk with no room for the new content: the write is refused with its
// reason, the previous file stays byte for byte, no temporary file is left.
struct FullDiskCase {
    const char* name;
    std::function<void(const QString& path)> write;
    // The error number a raising writer gives; 0 for those that answer.
    int error;
};

void expectNotWritten(const FileWrite& written) {
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.diskFull);
    EXPECT_EQ(written.reason, QStringLiteral("lo spazio sul disco è esaurito"));
}

const std::vector<FullDiskCase>& fullDiskCases() {
    static const std::vector<FullDiskCase> cases = {
        // Under the file's buffer: all the bytes wait for the flush.
        {"whole file of 5,000 bytes",
         [](const QString& p) { expectNotWritten(kl::writeWholeFile(p, QByteArray(5000, 'n'))); }, 0},
        // Over the buffer: written at once, in part.
        {"whole file of 40,000 bytes",
         [](const QString& p) { expectNotWritten(kl::writeWholeFile(p, QByteArray(40000, 'n'))); }, 0},
        {"piece by piece",
         [](const QString& p) {
             kl::DurableFile file(p);
             ASSERT_TRUE(file.open());
             for (int i = 0; i < 50; ++i) ASSERT_TRUE(file.write(QByteArray(100, 'n')));
             EXPECT_FALSE(file.commit());
             EXPECT_EQ(file.failure(), kl::DurableFile::Failure::Write);
             EXPECT_EQ(file.reason(), QStringLiteral("lo spazio sul disco è esaurito"));
         },
         0},
        {"text written whole", [](const QString& p) { kl::textfile::writeAll(p, QString(5000, u'n')); }, 61},
        {"text lines", [](const QString& p) { kl::textfile::writeLines(p, QStringList(1000, QStringLiteral("riga"))); },
         61},
        {"text lines appended",
         [](const QString& p) { kl::textfile::appendLines(p, QStringList(1000, QStringLiteral("riga"))); }, 61},
        // The source, larger than the room, was there before the disk filled.
        {"text file copied", [](const QString& p) { kl::textfile::copyAll(p + QStringLiteral(".src"), p); }, 61},
        {"text writer closed",
         [](const QString& p) {
             kl::TextFileWriter writer(p);
             for (int i = 0; i < 1000; ++i) writer.writeLine(QStringLiteral("riga"));
             writer.close();
         },
         61},
    };
    return cases;
}
}  // namespace

// Both ways a disk fills: the file past the size the system allows (EFBIG),
// and the disk without room, told by the write (ENOSPC).
TEST_F(DurableFileTest, AWriteOnAFullDiskIsRefusedAndLeavesThePreviousFile) {
    for (const bool noRoom : {false, true}) {
        for (const FullDiskCase& c : fullDiskCases()) {
            SCOPED_TRACE(std::string(c.name) + (noRoom ? ", ENOSPC" : ", EFBIG"));
            int error = 0;
            {
                std::optional<kl::test::FileSizeLimit> limit;
                std::optional<kl::test::FillingDisk> filling;
                if (noRoom)
                    filling.emplace(kRoom);
                else
                    limit.emplace(kRoom);
                try {
                    c.write(path());
                } catch (const kl::AppError& e) {
                    error = e.number();
                }
            }
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(bytesOnDisk(), kOld);
            EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
        }
    }
}

// Every way the program writes a file whole, on a file system that refuses
// links, unnamed temporary files and every change of permissions or group
// (FAT, some network shares): the file is written whole all the same.
TEST_F(DurableFileTest, AWriteOnAFileSystemThatRefusesLinksAndPermissionsIsWhole) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> write;
        QByteArray written;
    };
    const std::vector<Case> cases = {
        {"whole file", [](const QString& p) { ASSERT_TRUE(kl::writeWholeFile(p, "nuovo")); }, "nuovo"},
        {"piece by piece",
         [](const QString& p) {
             kl::DurableFile file(p);
             ASSERT_TRUE(file.open());
             ASSERT_TRUE(file.write("nu") && file.write("ovo"));
             ASSERT_TRUE(file.commit());
         },
         "nuovo"},
        {"text lines", [](const QString& p) { kl::textfile::writeLines(p, {QStringLiteral("riga")}); }, "riga\r\n"},
        {"text lines appended", [](const QString& p) { kl::textfile::appendLines(p, {QStringLiteral("riga")}); },
         kOld + "riga\r\n"},
        {"text file copied", [](const QString& p) { kl::textfile::copyAll(p + QStringLiteral(".src"), p); },
         QByteArray(5000, 's')},
        {"text writer closed",
         [](const QString& p) {
             kl::TextFileWriter writer(p);
             writer.writeLine(QStringLiteral("riga"));
             writer.close();
         },
         "riga\r\n"},
    };
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool replaces : {true, false}) {
            if (replaces) {
                kl::writeWholeFile(path(), kOld);
                ASSERT_TRUE(QFile::setPermissions(path(), shared));
            } else {
                QFile::remove(path());
            }
            {
                const kl::test::RefusingFileSystem fat;
                c.write(path());
            }
            EXPECT_EQ(bytesOnDisk(), (replaces || c.written != kOld + "riga\r\n") ? c.written : "riga\r\n");
            EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
        }
    }
}

namespace {

// A group the test may give a file of its own that is not the group a new
// file gets: any for the system's administrator, otherwise one the user
// belongs to besides the first.
std::optional<gid_t> anotherGroup() {
    if (::geteuid() == 0) return ::getegid() + 4242;
    std::vector<gid_t> groups(size_t(::getgroups(0, nullptr)));
    groups.resize(size_t(::getgroups(int(groups.size()), groups.data())));
    for (const gid_t group : groups)
        if (group != ::getegid()) return group;
    return std::nullopt;
}

gid_t groupOf(const QString& path) {
    struct stat s {};
    return ::stat(QFile::encodeName(path).constData(), &s) == 0 ? s.st_gid : gid_t(-1);
}

}  // namespace

// A file shared by a group (mode 0660) is replaced by a file of the same
// group and permissions, not by one of the writer's own group that locks
// the group out.
TEST_F(DurableFileTest, AReplacedFileKeepsItsGroup) {
    const std::optional<gid_t> group = anotherGroup();
    if (!group) GTEST_SKIP() << "the user belongs to one group alone";
    ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), uid_t(-1), *group), 0);
    const auto shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), shared));
    ASSERT_TRUE(kl::writeWholeFile(path(), "nuovo"));
    EXPECT_EQ(groupOf(path()), *group);
    EXPECT_EQ(QFile::permissions(path()) & QFileDevice::Permissions(0x7077), shared);
    EXPECT_EQ(bytesOnDisk(), QByteArray("nuovo"));
}

// The temporary file is made when the bytes go to the disk, not when the
// write starts: a print into a file leaves nothing beside it while its
// pages are painted.
TEST_F(DurableFileTest, NoTemporaryFileLivesBeforeTheBytesAreWritten) {
    kl::DurableFile file(path());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("nuovo"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(bytesOnDisk(), QByteArray("nuovo"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
}

TEST(DurableTemporaryNames, OnlyTheNamesTheWritesMakeAreTheirs) {
    for (const char* name : {"file.txt.kl-new-abc123", "KL5500-OperazioneInCorso.txt.kl-new-000000", "a.kl-new-zzzzzz"})
        EXPECT_TRUE(kl::isDurableTemporary(QString::fromLatin1(name))) << name;
    for (const char* name : {"file.txt.KL-NEW-abc123", "file.txt.kl-new-ABC123", "file.txt.kl-new-abc12",
                             "file.txt.kl-new-abc1234", ".kl-new-abc123", "file.txt.kl-tmp", "file.txt.a1b2c3"})
        EXPECT_FALSE(kl::isDurableTemporary(QString::fromLatin1(name))) << name;
}

namespace {

// In the child of the kill test: the n-th file-system call of the write
// (and the moment just after its rename) is the last.
int g_callsToKill = 0;
int g_calls = 0;
void counted() {
    if (++g_calls == g_callsToKill) ::raise(SIGKILL);
}

kl::sys::Calls killingCalls() {
    kl::sys::Calls calls = kl::sys::systemCalls();
    calls.open = [](const char* path, int flags, mode_t mode) {
        counted();
        return kl::sys::systemCalls().open(path, flags, mode);
    };
    calls.write = [](int fd, const void* bytes, size_t count) {
        counted();
        return kl::sys::systemCalls().write(fd, bytes, count);
    };
    calls.fsync = [](int fd) {
        counted();
        return kl::sys::systemCalls().fsync(fd);
    };
    calls.rename = [](const char* from, const char* to) {
        counted();
        const int renamed = kl::sys::systemCalls().rename(from, to);
        counted();
        return renamed;
    };
    calls.fchown = [](int fd, uid_t owner, gid_t group) {
        counted();
        return kl::sys::systemCalls().fchown(fd, owner, group);
    };
    calls.fchmod = [](int fd, mode_t mode) {
        counted();
        return kl::sys::systemCalls().fchmod(fd, mode);
    };
    return calls;
}

}  // namespace

// A write killed at each of its steps in turn leaves the previous file or
// the new one, whole; the temporary file it leaves is removed by the next
// write of the file or by the start's sweep of the folder.
TEST_F(DurableFileTest, AWriteKilledAtEveryStepLeavesNoTemporaryAfterTheNextWriteOrTheSweep) {
    const QByteArray written(3000, 'n');
    int killed = 0;
    int leftBehind = 0;
    for (int step = 1; step < 50; ++step) {
        SCOPED_TRACE(step);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            g_callsToKill = step;
            const kl::sys::ReplacedCalls dying(killingCalls());
            ::_exit(kl::writeWholeFile(path(), written) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const QByteArray now = bytesOnDisk();
        EXPECT_TRUE(now == kOld || now == written);
        if (!WIFSIGNALED(status)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(now, written);
            break;
        }
        ++killed;
        if (filesInFolder().size() > 1) ++leftBehind;
        if (step % 2 == 1)
            kl::removeKilledTemporaries(dir_.path());
        else
            ASSERT_TRUE(kl::writeWholeFile(path(), kOld));
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
        ASSERT_TRUE(kl::writeWholeFile(path(), kOld));
    }
    EXPECT_GE(killed, 5);
    EXPECT_GT(leftBehind, 0) << "some step leaves its temporary file";
}

// A write at work keeps its temporary file through the sweep of another
// start, or of another write's: its lock says it is alive.
TEST_F(DurableFileTest, TheSweepLeavesTheTemporaryOfAWriteAtWork) {
    kl::DurableFile file(path());
    ASSERT_TRUE(file.open());
    const QByteArray big(3 << 20, 'g');
    ASSERT_TRUE(file.write(big));
    ASSERT_EQ(filesInFolder().size(), 2) << "the bytes past a megabyte are on the disk";
    kl::removeKilledTemporaries(dir_.path());
    EXPECT_TRUE(kl::writeWholeFile(path() + QStringLiteral(".altro"), "x"));
    QFile::remove(path() + QStringLiteral(".altro"));
    EXPECT_EQ(filesInFolder().size(), 2);
    ASSERT_TRUE(file.commit());
    EXPECT_TRUE(bytesOnDisk() == big);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
}

TEST_F(DurableFileTest, AWriteThatFitsReplacesTheFile) {
    {
        kl::test::FileSizeLimit full(kRoom);
        EXPECT_TRUE(kl::writeWholeFile(path(), QByteArray(3000, 'n')));
    }
    EXPECT_EQ(bytesOnDisk(), QByteArray(3000, 'n'));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
}

// The new content takes the replaced file's permissions; a file written
// through a symbolic link replaces the link's target and the link stays.
TEST_F(DurableFileTest, AReplacedFileKeepsItsPermissionsAndALinkStaysALink) {
    const QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path(), permissions));
    EXPECT_TRUE(kl::writeWholeFile(path(), "nuovo"));
    EXPECT_EQ(bytesOnDisk(), QByteArray("nuovo"));
    // Owner, group and others (not the flags of the user running the test).
    EXPECT_EQ(QFile::permissions(path()) & QFileDevice::Permissions(0x7077), permissions);

    const QString link = dir_.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path(), link));
    EXPECT_TRUE(kl::writeWholeFile(link, "attraverso"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOnDisk(), QByteArray("attraverso"));
    QFile::remove(link);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
}

TEST_F(DurableFileTest, AFileThatCannotBeCreatedOrReplacedIsToldWhy) {
    const FileWrite noFolder = kl::writeWholeFile(dir_.filePath(QStringLiteral("manca/file.txt")), "x");
    EXPECT_EQ(noFolder.failure, kl::DurableFile::Failure::Open);
    EXPECT_EQ(noFolder.reason,
              QStringLiteral("la cartella %1 non esiste").arg(QDir::toNativeSeparators(dir_.filePath("manca"))));

    const QString folder = dir_.filePath(QStringLiteral("cartella"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const FileWrite aFolder = kl::writeWholeFile(folder, "x");
    EXPECT_FALSE(aFolder);
    EXPECT_EQ(aFolder.reason, QStringLiteral("al suo posto c'è una cartella"));
}

TEST_F(DurableFileTest, ADiscardedOrAbandonedFileLeavesThePreviousOne) {
    {
        kl::DurableFile file(path());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("nuovo"));
        file.discard();
        EXPECT_FALSE(file.commit());
    }
    {
        kl::DurableFile file(path());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("nuovo"));
    }
    EXPECT_EQ(bytesOnDisk(), kOld);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("file.txt")});
}

// The files the program writes whole all go through DurableFile: no other
// source writes through QSaveFile, whose commit() puts a cut-off file in
// place when its buffered bytes could not be written. The writers listed
// are those known to use it; a new one is added here once its failure is
// told to the user.
TEST(DurableFileWriters, EveryWholeFileWriterGoesThroughTheOneRoutine) {
    const QString sources = QStringLiteral(KL_SOURCE_DIR) + QStringLiteral("/src");
    QStringList direct;
    QStringList writers;
    QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString name = QDir(sources).relativeFilePath(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray text = f.readAll();
        if (name.startsWith(QStringLiteral("platform/base/DurableFile."))) continue;
        if (text.contains("QSaveFile")) direct << name;
        if (text.contains("DurableFile") || text.contains("writeWholeFile")) writers << name;
    }
    writers.sort();
    EXPECT_EQ(direct, QStringList()) << "write through kl::DurableFile";
    const QStringList known = {
        QStringLiteral("checklists/CupCodeList.cpp"),
        QStringLiteral("core/ReplyContainer.cpp"),
        QStringLiteral("maintenance/UnfinishedRunRecord.cpp"),
        QStringLiteral("platform/base/TextFile.cpp"),
        QStringLiteral("platform/base/TextFile.h"),
        QStringLiteral("platform/db/KilledCopies.cpp"),
        QStringLiteral("platform/ini/IniFile.cpp"),
        QStringLiteral("platform/ini/IniFile.h"),
        QStringLiteral("platform/ini/SettingsStore.cpp"),
        QStringLiteral("platform/print/PdfPrintDevice.cpp"),
        QStringLiteral("platform/print/PdfPrintDevice.h"),
        QStringLiteral("platform/print/PrintFileErrors.cpp"),
        QStringLiteral("platform/print/PrintFileErrors.h"),
        QStringLiteral("platform/print/TemplateSource.cpp"),
        QStringLiteral("rendiconto/recognition/CertificationDownload.cpp"),
        QStringLiteral("rendiconto/recognition/ReportNumberRequest.cpp"),
        QStringLiteral("rendiconto/recognition/ReportPdfPrint.cpp"),
        QStringLiteral("schema/upgrade/ProvinceAuditorTables.cpp"),
        QStringLiteral("services/DownloadContainer.cpp"),
    };
    EXPECT_EQ(writers, known);
}
