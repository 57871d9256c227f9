#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/base/TextFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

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

TEST_F(DurableFileTest, AWriteOnAFullDiskIsRefusedAndLeavesThePreviousFile) {
    for (const FullDiskCase& c : fullDiskCases()) {
        SCOPED_TRACE(c.name);
        int error = 0;
        {
            kl::test::FileSizeLimit full(kRoom);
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
    };
    EXPECT_EQ(writers, known);
}
