#include "core/cFileINI.h"

#include "core/ProgramFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    QString given;
    QString stored;
};

class NomeFile : public ::testing::TestWithParam<NameCase> {
protected:
    NomeFile() { kl::setProgramFolder("/opt/kl5500"); }
    ~NomeFile() override { kl::setProgramFolder(QString()); }
};

TEST_P(NomeFile, IsCompletedWithExtensionAndProgramFolder) {
    cFileINI ini;
    ini.setNomeFile(GetParam().given);
    EXPECT_EQ(ini.NomeFile(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NomeFile,
    ::testing::Values(NameCase{"KL5500", "/opt/kl5500/KL5500.ini"}, NameCase{"KL5500.ini", "/opt/kl5500/KL5500.ini"},
                      NameCase{"Impostazioni.cfg", "/opt/kl5500/Impostazioni.cfg"},
                      NameCase{"/etc/kl5500/KL5500.ini", "/etc/kl5500/KL5500.ini"},
                      NameCase{"C:\\KL5500\\KL5500.ini", "C:\\KL5500\\KL5500.ini"},
                      // A "." anywhere counts as an extension, also in a folder's name.
                      NameCase{"/opt/kl5500.v2/configurazione", "/opt/kl5500.v2/configurazione"},
                      NameCase{"C:\\Programmi\\KL5500\\configurazione", "C:\\Programmi\\KL5500\\configurazione.ini"},
                      NameCase{"dati/configurazione", "dati/configurazione.ini"}));

TEST(NomeFileFolder, ProgramFolderWithTrailingSeparatorGivesOneSeparator) {
    kl::setProgramFolder("/opt/kl5500/");
    cFileINI ini;
    ini.setNomeFile("KL5500");
    EXPECT_EQ(ini.NomeFile(), "/opt/kl5500/KL5500.ini");
    kl::setProgramFolder(QString());
}

class cFileINIFile : public ::testing::Test {
protected:
    cFileINIFile() {
        kl::setProgramFolder(folder.path());
        ini.setNomeFile("KL5500");
    }
    ~cFileINIFile() override { kl::setProgramFolder(QString()); }

    TempFolder folder;
    ScriptedDialogs dlg;  // nothing is ever shown
    cFileINI ini;
};

TEST_F(cFileINIFile, WritesAndReadsInTheCurrentSection) {
    ini.setSezione("CONNESSIONE");
    EXPECT_NE(ini.Scrivi("SERVIZIOPONTE", "http://ponte"), 0);
    ini.setSezione("BaseDati");
    EXPECT_NE(ini.Scrivi("FileBackup", "KL5500.zip"), 0);
    EXPECT_EQ(ini.Sezione(), "BaseDati");

    EXPECT_EQ(ini.Leggi("SERVIZIOPONTE", "assente"), "assente");
    ini.setSezione("connessione");
    EXPECT_EQ(ini.Leggi("ServizioPonte", ""), "http://ponte");
    EXPECT_EQ(folder.readText("KL5500.ini"),
              "[CONNESSIONE]\r\nSERVIZIOPONTE=http://ponte\r\n[BaseDati]\r\nFileBackup=KL5500.zip\r\n");
}

TEST_F(cFileINIFile, AbsentKeyGivesTheDefaultUnchanged) {
    folder.writeText("KL5500.ini", "[CONNESSIONE]\nA=1\n");
    ini.setSezione("CONNESSIONE");
    EXPECT_EQ(ini.Leggi("B", ""), "");
    EXPECT_EQ(ini.Leggi("B", " "), " ");
    EXPECT_EQ(ini.Leggi("B", "predefinito"), "predefinito");
}

TEST_F(cFileINIFile, LongValueIsCutTo254) {
    const QString value300 = QString("abcdefghij").repeated(30);
    folder.writeText("KL5500.ini", "[S]\nLungo=" + value300 + "\n");
    ini.setSezione("S");
    EXPECT_EQ(ini.Leggi("Lungo", ""), value300.left(254));
}

TEST_F(cFileINIFile, FailedWriteGivesZeroAndShowsNothing) {
    ini.setNomeFile(folder.filePath("manca/KL5500.ini"));
    ini.setSezione("S");
    EXPECT_EQ(ini.Scrivi("K", "V"), 0);
}

}  // namespace
