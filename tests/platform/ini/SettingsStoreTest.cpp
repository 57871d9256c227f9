#include "platform/ini/SettingsStore.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSystem.h"

#include "platform/base/AppError.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kl;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    SettingsStore() { setSettingsFolder(folder.path()); }
    ~SettingsStore() override { setSettingsFolder(QString()); }

    TempFolder folder;
};

TEST_F(SettingsStore, AbsentSettingGivesTheDefault) {
    EXPECT_EQ(GetSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "01/01/90"), "01/01/90");
    EXPECT_EQ(GetSetting("FP", "KL5500", "E-Mail"), "");
}

TEST_F(SettingsStore, SavedSettingIsReadBackFromTheSetFolder) {
    SaveSetting("FP", "KL5500", "E-Mail", "ufficio@ente.it");
    SaveSetting("FP", "KL5500", "Elenco", "uno, due");
    EXPECT_EQ(GetSetting("FP", "KL5500", "E-Mail"), "ufficio@ente.it");
    EXPECT_EQ(GetSetting("FP", "KL5500", "Elenco"), "uno, due");
    EXPECT_TRUE(folder.exists("FP.ini"));
    EXPECT_EQ(GetSetting("ALTRO", "KL5500", "E-Mail", "nessuna"), "nessuna");
}

TEST_F(SettingsStore, SectionAndKeyMatchIgnoringCase) {
    SaveSetting("FP", "Viduv Koral55", "E-Mail", "prima@ente.it");
    SaveSetting("FP", "Viduv KORAL55", "E-MAIL", "seconda@ente.it");
    EXPECT_EQ(GetSetting("FP", "viduv koral55", "e-mail"), "seconda@ente.it");
    // One entry, kept under the spelling it was first written with.
    const QString file = folder.readText("FP.ini");
    EXPECT_EQ(file.count("seconda@ente.it"), 1);
    EXPECT_FALSE(file.contains("prima@ente.it"));
    EXPECT_FALSE(file.contains("KORAL55"));
}

TEST_F(SettingsStore, UnwritableStoreIsAnError) {
    folder.writeText("file", "non una cartella");
    setSettingsFolder(folder.filePath("file"));
    try {
        SaveSetting("FP", "KL5500", "E-Mail", "x");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), err::InvalidProcedureCall);
    }
}

// A store with no room on the disk for its file says so, and keeps the file
// it had byte for byte.
TEST_F(SettingsStore, AStoreOnAFullDiskIsToldAsAFullDiskAndKeepsItsFile) {
    setSettingsFolder(folder.path());
    SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "01/03/2026");
    QFile file(folder.filePath("FP.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    int told = 0;
    {
        kl::test::FileSizeLimit full(1024);
        try {
            SaveSetting("FP", "Viduv Koral55", "Riempimento", QString(4000, u'x'));
        } catch (const AppError& e) {
            told = e.number();
        }
    }
    EXPECT_EQ(told, err::DiskFull);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(GetSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione"), "01/03/2026");
}

// On a file system that refuses links, unnamed temporary files and every
// change of permissions (FAT, some network shares) each save is written
// whole and read back, the first and the later ones alike.
TEST_F(SettingsStore, AStoreOnAFileSystemThatRefusesLinksAndPermissionsIsSaved) {
    const kl::test::RefusingFileSystem fat;
    SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "01/03/2026");
    SaveSetting("FP", "KL5500", "E-Mail", "ufficio@ente.it");
    SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "02/03/2026");
    EXPECT_EQ(GetSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione"), "02/03/2026");
    EXPECT_EQ(GetSetting("FP", "KL5500", "E-Mail"), "ufficio@ente.it");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"FP.ini"});
}

// A disk whose writes fail for want of room: told as a full disk, the file
// kept byte for byte.
TEST_F(SettingsStore, AStoreOnADiskThatFillsIsToldAsAFullDiskAndKeepsItsFile) {
    SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "01/03/2026");
    const QByteArray before = folder.readBytes("FP.ini");
    int told = 0;
    {
        const kl::test::FillingDisk full(1024);
        try {
            SaveSetting("FP", "Viduv Koral55", "Riempimento", QString(4000, u'x'));
        } catch (const AppError& e) {
            told = e.number();
        }
    }
    EXPECT_EQ(told, err::DiskFull);
    EXPECT_EQ(folder.readBytes("FP.ini"), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"FP.ini"});
}

// A value saved is the one read next, however soon: a file of the same size
// whose time did not move (FAT counts two seconds: here each save's file is
// given the same time) included.
TEST_F(SettingsStore, AValueIsReadAsSavedAMomentAgo) {
    const QByteArray file = QFile::encodeName(folder.filePath("FP.ini"));
    const timespec sameTime[2] = {{1772323200, 0}, {1772323200, 0}};
    for (int i = 0; i < 3; ++i) {
        const QString date = QStringLiteral("%1/03/2026").arg(10 + i);
        SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", date);
        ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), sameTime, 0), 0);
        EXPECT_EQ(GetSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione"), date);
    }
}

}  // namespace
