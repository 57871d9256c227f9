#include "startup/VerificaFileIni.h"

#include "platform/base/EndProgram.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class VerificaFileIniTest : public ::testing::Test {
protected:
    VerificaFileIniTest() {
        kl::setProgramFolder(folder.path());
        g_cFileINI = cFileINI();
    }
    ~VerificaFileIniTest() override {
        kl::setProgramFolder(QString());
        g_cFileINI = cFileINI();
    }

    TempFolder folder;
    ScriptedDialogs dlg;
};

TEST_F(VerificaFileIniTest, MissingFileShowsTheMessageAndEndsTheProgram) {
    folder.writeText("KL5500.mdb", "");
    dlg.expectMessage("Impossibile trovare il file KL5500.ini\r\nLa procedura verrà terminata.")
        .withTitle("Errore di inizializzazione")
        .withIcon(kl::Icon::Critical)
        .withButtons(kl::Buttons::Ok);
    EXPECT_THROW(VerificaFileIni(), kl::ProgramEnded);
    EXPECT_EQ(g_cFileINI.NomeFile(), "");
}

TEST_F(VerificaFileIniTest, PresentFilePointsTheSharedInstanceAtIt) {
    folder.writeText("KL5500.ini", "[CONNESSIONE]\nSERVIZIOPONTE=http://ponte\n");
    VerificaFileIni();
    EXPECT_EQ(g_cFileINI.NomeFile(), folder.filePath("KL5500.ini"));
    g_cFileINI.setSezione("CONNESSIONE");
    EXPECT_EQ(g_cFileINI.Leggi("SERVIZIOPONTE", ""), "http://ponte");
}

TEST_F(VerificaFileIniTest, FileNameIsFoundIgnoringCase) {
    folder.writeText("kl5500.INI", "[BaseDati]\nFileBackup=copia.zip\n");
    VerificaFileIni();
    g_cFileINI.setSezione("BaseDati");
    EXPECT_EQ(g_cFileINI.Leggi("FileBackup", ""), "copia.zip");
}

TEST_F(VerificaFileIniTest, FolderNamedLikeTheFileIsNoFile) {
    QDir(folder.path()).mkdir("KL5500.ini");
    dlg.expectMessageContaining("Impossibile trovare il file KL5500.ini");
    EXPECT_THROW(VerificaFileIni(), kl::ProgramEnded);
}

}  // namespace
