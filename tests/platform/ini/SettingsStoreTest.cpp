#include "platform/ini/SettingsStore.h"

#include "platform/base/AppError.h"
#include "support/TempFolder.h"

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

}  // namespace
