#include "platform/ini/SettingsStore.h"
#include "support/FileSizeLimit.h"

#include "platform/base/AppError.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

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

}  // namespace
