#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class DownloadedFileCleanupTest : public ::testing::Test {
protected:
    DownloadedFileCleanupTest() { kl::setProgramFolder(folder.path()); }
    ~DownloadedFileCleanupTest() override { g_PathApp.clear(); }

    void crea(const QStringList& nomi) {
        for (const QString& n : nomi) folder.writeText(n, "#1#,#2#\n");
    }
    QStringList presenti() const {
        QStringList nomi = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        nomi.sort(Qt::CaseInsensitive);
        return nomi;
    }

    // Hidden entries too: nothing may be left aside.
    QStringList tutti() const {
        QStringList nomi =
            QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        nomi.sort(Qt::CaseInsensitive);
        return nomi;
    }

    TempFolder folder;
};

TEST_F(DownloadedFileCleanupTest, DossierFilesGoExpensesAndCupCodesStay) {
    // Names in the letter case a server may send.
    crea({"kl_oper.txt", "KL_COMPO.TXT", "kl_corsi.txt", "kl_aziendecorsi.txt", "kl_ribaltAPP.txt", "kl_spese.txt",
          "kl_CodiceCUP.txt", "tmpFiles.tx1", "asse.txt"});
    CancellaFileScaricoPratica();
    EXPECT_EQ(presenti(), (QStringList{"asse.txt", "kl_CodiceCUP.txt", "kl_spese.txt", "tmpFiles.tx1"}));
    // Nothing left to remove: nothing happens.
    CancellaFileScaricoPratica();
    EXPECT_EQ(presenti().size(), 4);
}

TEST_F(DownloadedFileCleanupTest, DecodingFilesGoPartnerFilesStay) {
    crea({"asse.txt", "azione.txt", "corsi.txt", "direttiva.txt", "DirettiveMultiOp.txt", "misura.txt", "ModPag.txt",
          "kl_ribaltAPP.txt", "OperForfaitCIF.txt", "SottoVociSpesa.txt", "TipoGiustif.txt", "VociSpesa.txt",
          "VociSpesaDirettiva.txt", "aggiorna.tab", "installa.tab", "CorsiPartner.txt", "CorsiVociDelega.txt",
          "kl_spese.txt", "kl_corsi.txt"});
    CancellaFileTabelleDecodifica();
    EXPECT_EQ(presenti(),
              (QStringList{"CorsiPartner.txt", "CorsiVociDelega.txt", "installa.tab", "kl_corsi.txt", "kl_spese.txt"}));
}

TEST_F(DownloadedFileCleanupTest, AFileThatCannotGoStopsTheRemovalThere) {
    crea({"kl_oper.txt", "kl_corsi.txt", "kl_ribaltAPP.txt"});
    // A folder in the place of a file cannot be removed as a file.
    ASSERT_TRUE(QDir(folder.path()).mkpath("kl_compo.txt/dentro"));
    EXPECT_EQ(kl::test::errorNumberOf([] { CancellaFileScaricoPratica(); }), 70);
    EXPECT_EQ(presenti(), (QStringList{"kl_compo.txt", "kl_corsi.txt", "kl_ribaltAPP.txt"}));
}

// A downloaded dossier only makes sense whole: its files go together or
// stay together.
TEST_F(DownloadedFileCleanupTest, AllOrNothingPutsBackWhatHadMovedWhenOneFileCannotGo) {
    const QStringList dossier{"kl_oper.txt", "kl_compo.txt", "kl_corsi.txt", "kl_spese.txt"};
    crea({"kl_oper.txt", "KL_COMPO.TXT", "kl_corsi.txt", "kl_spese.txt", "kl_CodiceCUP.txt"});
    const QStringList prima = tutti();
    const QString contenuto = folder.readText("kl_oper.txt");

    int spostamenti = 0;
    const auto rifiutaIlTerzo = [&spostamenti](const QString& da, const QString& a) {
        return ++spostamenti != 3 && QFile::rename(da, a);
    };
    EXPECT_EQ(kl::test::errorNumberOf([&] { downloaded_file_cleanup::cancellaTuttiONessuno(dossier, rifiutaIlTerzo); }),
              70);
    EXPECT_EQ(tutti(), prima) << "the two files moved before are back, nothing is left aside";
    EXPECT_EQ(folder.readText("kl_oper.txt"), contenuto);

    downloaded_file_cleanup::cancellaTuttiONessuno(dossier);
    EXPECT_EQ(tutti(), QStringList{"kl_CodiceCUP.txt"});
    downloaded_file_cleanup::cancellaTuttiONessuno(dossier);  // nothing left: nothing happens
}

TEST_F(DownloadedFileCleanupTest, AllOrNothingTouchesNothingWhenAFolderBearsAName) {
    crea({"kl_oper.txt", "kl_corsi.txt"});
    ASSERT_TRUE(QDir(folder.path()).mkpath("kl_compo.txt/dentro"));
    const QStringList prima = tutti();
    EXPECT_EQ(kl::test::errorNumberOf([] {
                  downloaded_file_cleanup::cancellaTuttiONessuno({"kl_oper.txt", "kl_compo.txt", "kl_corsi.txt"});
              }),
              70);
    EXPECT_EQ(tutti(), prima);
}

}  // namespace
