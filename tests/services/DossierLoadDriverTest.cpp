// The loading of a downloaded dossier as one unit of work: the commit with
// its files filed away, a failure at each step and in the middle of a loader
// leaving the database as it was, and the expenses no longer foreseen.

#include "BothDatabasesPicture.h"
#include "DownloadedDossier.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "services/DossierLoadDriver.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/DamagedDatabase.h"
#include "support/FailedLoadStates.h"

#include <QFile>

namespace {

const QString kRipristino = QStringLiteral(
    "L' aggiornamento della base dati non è andato a buon fine, verrà ripristinata la situazione iniziale. "
    "Contattare il servizio di assistenza V.M.T. riportando questo messaggio: ");

class DossierLoadDriverTest : public DownloadedDossierFixture {
protected:
    void SetUp() override {
        dossier.addDeclaredValue(1001, 2009, 1, 2, 1, 100, 10);
        DownloadedDossierFixture::SetUp();
        // No approved expense of the dossier vanishes unless a test adds one.
        sql("DELETE * FROM Corsi_Spese_Approvate");
        scriviPratica();
    }
};

TEST_F(DossierLoadDriverTest, AWholeDownloadIsCommittedAndFiledAway) {
    ASSERT_TRUE(CaricaPraticaScaricata(finestra)) << finestra.ErroreCaricamento.toStdString();
    EXPECT_FALSE(g_dbKL5500->isOpen());
    riapri();
    EXPECT_EQ(rows("SELECT CodiceCUP FROM Corsi WHERE IdAttivita = 1001"), QStringList{"CUP0001"});
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, Euro FROM Corsi_Spese_Approvate ORDER BY Cod_Gruppo"),
              (QStringList{"1001|2|1|10", "1001|35|6|5"}));
    EXPECT_EQ(rows("SELECT StatoAvanzamento, AzDenominazione, ContribPubblico, NumAllievi FROM AziendeCorsi WHERE "
                   "IdAttivita = 1001 ORDER BY StatoAvanzamento"),
              (QStringList{"18|Alfa srl|1000,5|3", "40|Alfa srl|<null>|<null>", "60|Alfa srl|<null>|<null>"}));
    EXPECT_EQ(number("SELECT count(*) FROM TempSpeseNew"), 2);
    EXPECT_EQ(fileIn("CAR"), (QStringList{"kl_AziendeCorsi.car", "kl_CodiceCUP.car", "kl_compo.car", "kl_corsi.car",
                                          "kl_oper.car", "kl_spese.car", "kl_speseCTRL.txt"}));
    EXPECT_TRUE(fileInAttesa().isEmpty());
    EXPECT_FALSE(programFileExists("Kl5500.old"));
    EXPECT_TRUE(fileIn("BAD").isEmpty());
}

TEST_F(DossierLoadDriverTest, AFailureAtAnyStepLeavesTheDatabaseAsItWas) {
    struct Case {
        const char* what{};
        std::function<void()> guasto{};
        QString errore{};          // the failure text ending the message
        QString primoMessaggio{};  // the work-table load's own message, when it fails
    };
    const QList<Case> cases{
        {"1 empty operator file", [this] { downloadRaw("kl_oper.txt", {}); },
         "AggOperatore - ATTENZIONE: il file kl_oper.txt con i dati dell'Operatore è vuoto.Impossibile continuare."},
        {"2 empty component file", [this] { downloadRaw("kl_compo.txt", {}); },
         "AggComponenti - ATTENZIONE: il file kl_compo.txt con i dati dei Componenti è vuoto.Impossibile "
         "continuare."},
        {"3 empty course file", [this] { downloadRaw("kl_corsi.txt", {}); },
         "AggCorsi - ATTENZIONE: il file kl_corsi.txt con i dati dei CORSI è vuoto.Impossibile continuare."},
        {"4 an expense key that is not a number",
         [this] {
             download("kl_spese.txt", {spesa(1001, 2, 1), {"1001", "due", "1", "18"}});
         },
         "", "Caricamento spese su tabella temporanea"},
        {"5 empty expense file", [this] { downloadRaw("kl_spese.txt", {}); },
         "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE APPROVATE è vuoto.Impossibile "
         "continuare."},
        {"6 no client-company file", [this] { QFile::remove(folder.filePath("kl_AziendeCorsi.txt")); },
         "AggAziendeCorsi - 53 - "},
        {"7 no CUP file", [this] { QFile::remove(folder.filePath("kl_CodiceCUP.txt")); }, "AggCodiceCUP - 53 - "},
        {"a conversion failing on the second company",
         [this] {
             download("kl_AziendeCorsi.txt", {azienda("1001", "10.0.0.1", "55", "Alfa srl"),
                                              azienda("1001", "10.0.0.2", "56", "Beta srl", "mille")});
         },
         "AggAziendeCorsi - 13 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scriviPratica();
        c.guasto();
        QStringList presenti;
        for (const QString& nome : kFileDossier)
            if (QFile::exists(folder.filePath(nome))) presenti << nome.chopped(4) + ".bad";
        presenti.sort();
        QFile::remove(folder.filePath("BAD/kl5500.bad"));
        for (const QString& nome : fileIn("BAD")) QFile::remove(folder.filePath("BAD/" + nome));
        const QString prima = picture();
        finestra.ErroreCaricamento.clear();

        if (!c.primoMessaggio.isEmpty()) dialogs.expectMessageContaining("").withTitle(c.primoMessaggio);
        dialogs.expectMessageContaining(kRipristino + c.errore).withTitle("DICHIARAZIONE DI SPESA");
        EXPECT_FALSE(CaricaPraticaScaricata(finestra));
        dialogs.verify();
        EXPECT_FALSE(g_dbKL5500->isOpen());
        riapri();
        EXPECT_EQ(picture(), prima);
        QStringList attesi = presenti + QStringList{"kl5500.bad"};
        attesi.sort();
        EXPECT_EQ(fileIn("BAD"), attesi);
        EXPECT_TRUE(fileInAttesa().isEmpty());
        EXPECT_FALSE(programFileExists("Kl5500.old"));
    }
}

// A field of any of the dossier's files that its reader refuses: the one
// box of the failed load names the field and its file, neither database
// keeps anything of the load, and the files go to BAD.
TEST_F(DossierLoadDriverTest, AFieldItsReaderRefusesIsNamedAndLeavesBothDatabasesAsTheyWere) {
    struct Case {
        QString campo;                   // "IdAttivita di kl_corsi.txt"
        std::function<void()> guasto{};  // writes the file with the field
        QString primoMessaggio{};        // the work-table load's own box, when it is the one that refuses
    };
    const QList<Case> cases{
        {"Operatore di kl_oper.txt",
         [this] {
             download("kl_oper.txt", {{"A", "-417", "Ente", "EN", "", "", "", "", "", "", "", "", "", "", ""}});
         }},
        {"Componente di kl_compo.txt",
         [this] {
             download("kl_compo.txt", {{"A", "417", "1e3", "SE", "Sede", "", ""}});
         }},
        {"DataInizio di kl_corsi.txt",
         [this] {
             for (const FileDelloScarico& f : filePraticaScaricata(coding)) {
                 if (f.nome != "kl_corsi.txt") continue;
                 QStringList corso = f.record.first();
                 corso[23] = "31/02/2009";
                 download(f.nome, {corso});
             }
         }},
        {"TotEuro di kl_spese.txt",
         [this] {
             QStringList riga = spesa(1001, 2, 1);
             riga[7] = "-5";
             download("kl_spese.txt", {riga});
         },
         "Caricamento spese su tabella temporanea"},
        {"ContribPubblico di kl_AziendeCorsi.txt",
         [this] { download("kl_AziendeCorsi.txt", {azienda("1001", "10.0.0.1", "55", "Alfa srl", "1e3")}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campo.toStdString());
        scriviPratica();
        c.guasto();
        for (const QString& nome : fileIn("BAD")) QFile::remove(folder.filePath("BAD/" + nome));
        const QString prima = immagineDueDatabase();
        finestra.ErroreCaricamento.clear();
        const QString riga = "13 - Il campo " + c.campo + " del servizio DATIPRATICHE riporta \"";
        if (c.primoMessaggio.isEmpty()) {
            dialogs.expectMessageContaining(riga).withTitle("DICHIARAZIONE DI SPESA");
        } else {
            dialogs.expectMessageContaining(riga).withTitle(c.primoMessaggio);
            dialogs.expectMessageContaining(kRipristino).withTitle("DICHIARAZIONE DI SPESA");
        }
        EXPECT_FALSE(CaricaPraticaScaricata(finestra));
        dialogs.verify();
        riapri();
        EXPECT_EQ(immagineDueDatabase(), prima);
        EXPECT_TRUE(fileIn("BAD").contains("kl_corsi.bad"));
        EXPECT_FALSE(programFileExists("Kl5500.old"));
    }
}

TEST_F(DossierLoadDriverTest, ExpensesNoLongerForeseenAreRemovedOnlyOnYes) {
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "Yes" : "No");
        scriviPratica();
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Spesa = 2");
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale) VALUES (1001, 2, 2, 18, 1001)");
        const int dichiarati = number("SELECT count(*) FROM Val_Att_e_Ore WHERE IdAttivita IN (1001, 1002, 1003)");
        ASSERT_GT(dichiarati, 0);

        dialogs.expectMessageContaining("Per la pratica 2009/1234 la situazione delle spese è variata.")
            .withTitle("Controllo variazioni spesa");
        dialogs.expectMessageContaining("è stato creato il file VariazioniSpese.txt")
            .withTitle("Elenco spese da rimuovere.");
        dialogs.expectMessageContaining("Procedere alla rimozione?")
            .withTitle("Cancellazione spese non più presenti.")
            .answer(si ? kl::Answer::Yes : kl::Answer::No);
        if (!si)
            dialogs.expectMessageContaining("Si è scelto di non rimuovere la spesa variata,")
                .withTitle("Variazioni nelle spese approvate");
        ASSERT_TRUE(CaricaPraticaScaricata(finestra)) << finestra.ErroreCaricamento.toStdString();
        dialogs.verify();
        riapri();
        EXPECT_EQ(number("SELECT count(*) FROM Corsi_Spese_Approvate WHERE Cod_Spesa = 2"), si ? 0 : 1);
        EXPECT_EQ(number("SELECT count(*) FROM Val_Att_e_Ore WHERE IdAttivita IN (1001, 1002, 1003)"),
                  si ? 0 : dichiarati);
        EXPECT_TRUE(programFile("VariazioniSpese.txt").contains("1001 - 2 - 2 - "));
    }
}

}  // namespace

namespace {

using kl::test::bytesOf;
using kl::test::damagePage;

}  // namespace

// A load that fails while the database has been damaged (the very case the
// copy is kept for) still puts the copy back byte for byte, and keeps the
// damaged file as BAD\kl5500.bad.
TEST_F(DossierLoadDriverTest, AFailedLoadOverADamagedDatabasePutsTheCopyBack) {
    download("kl_spese.txt", {spesa(1001, 2, 1), {"1001", "due", "1", "18"}});
    const QString percorso = g_dbKL5500->name();
    const QByteArray prima = bytesOf(percorso);
    QByteArray danneggiato;
    dialogs.expectMessageContaining("").withTitle("Caricamento spese su tabella temporanea");
    dialogs.expectMessageContaining(kRipristino).withTitle("DICHIARAZIONE DI SPESA").andDo([&] {
        danneggiato = damagePage(percorso);
    });
    EXPECT_FALSE(CaricaPraticaScaricata(finestra));
    dialogs.verify();
    EXPECT_TRUE(bytesOf(percorso) == prima) << "the copy is back byte for byte";
    EXPECT_TRUE(bytesOf(folder.filePath("BAD/kl5500.bad")) == danneggiato) << "the damaged file is set aside";
    EXPECT_FALSE(programFileExists("Kl5500.old"));
    riapri();
}

// A load that fails however little room the disk has left, with the file
// set aside before held by another program, or with the database gone
// meanwhile, still tells why it failed, puts the copy back byte for byte
// and files the downloaded files as rejected.
TEST_F(DossierLoadDriverTest, AFailedLoadPutsTheCopyBackWhateverTheDiskAndTheFilesBeside) {
    const QString percorso = g_dbKL5500->name();
    for (const auto& c : kl::test::kLoadFaults) {
        SCOPED_TRACE(c.what);
        scriviPratica();
        kl::test::LoadFaultState guasto(c, percorso);
        // Without the full disk the expense key "due" fails the load.
        if (!guasto.diskFull()) {
            download("kl_spese.txt", {spesa(1001, 2, 1), {"1001", "due", "1", "18"}});
            dialogs.expectMessageContaining("").withTitle("Caricamento spese su tabella temporanea");
        }
        dialogs
            .expectMessageContaining(kRipristino +
                                     (guasto.diskFull() ? "AggOperatore - 3026 - Spazio su disco insufficiente." : ""))
            .withTitle("DICHIARAZIONE DI SPESA")
            .andDo([&] { guasto.atTheFailure([] { g_dbKL5500->close(); }); });
        EXPECT_FALSE(CaricaPraticaScaricata(finestra));
        guasto.expectTheCopyBack();
        dialogs.verify();
        QStringList attesi =
            guasto.setAsideNames() + QStringList{"kl_AziendeCorsi.bad", "kl_CodiceCUP.bad", "kl_compo.bad",
                                                 "kl_corsi.bad",        "kl_oper.bad",      "kl_spese.bad"};
        attesi.sort();
        QStringList scartati = fileIn("BAD");
        scartati.removeIf([](const QString& nome) { return nome.contains(u'-') || nome.endsWith(".lock"); });
        EXPECT_EQ(scartati, attesi);
        EXPECT_TRUE(fileInAttesa().isEmpty());
        EXPECT_FALSE(programFileExists("Kl5500.old"));
        riapri();
    }
}
