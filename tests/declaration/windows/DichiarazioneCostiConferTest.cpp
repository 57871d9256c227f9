#include "MaturatoWindowFixture.h"

#include "platform/db/StatementFailure.h"

#include <QPushButton>

using namespace kl::test;

namespace {

const QString kConsuntivoCompilato =
    "Sono stati modificati dati di chiusura di un'attività per la quale è già stata compilata la Sez.1 - Dati di "
    "Consuntivo del mod. R/1 di rendiconto. I dati già inseriti non sono stati cancellati, ma sarà necessario "
    "riconfermarli.";

class DichiarazioneCostiConferTest : public MaturatoWindowFixture {
protected:
    static void confirm() { c<QPushButton>("CmdConfer")->click(); }
    QStringList savedMaturato(int periodo = 1) {
        return rows(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Tot_Spesa FROM TabGrdMaturatoQR WHERE IdAttivita = "
                                   "1001 AND Periodo = %1 ORDER BY Cod_Gruppo, Cod_Spesa")
                        .arg(periodo));
    }
};

TEST_F(DichiarazioneCostiConferTest, ANewDeclarationIsSavedWholeAndMustBePrintedAgain) {
    printed("2009", "1");
    g_RiapriConsuntivo = true;
    opened(fixture::kCorso);
    fill();
    confirm();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messages().join("\n").toStdString();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/0/3/0");
    EXPECT_EQ(savedMaturato(), (QStringList{"2|1|600", "2|2|150", "4|1|15"}));
    // The selector recomputes its list; no reopening.
    EXPECT_TRUE(g_PrimaAttivazioneSelCorso);
    EXPECT_FALSE(g_RiapriConsuntivo);
    // The work copies emptied at unload.
    EXPECT_EQ(number("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), 0);
}

TEST_F(DichiarazioneCostiConferTest, AChangedClosingResetsTheConsuntivoOnceAnUnchangedOneNever) {
    period("C");
    declare(fixture::kCorsoAccorpato, 2009, 99);
    printed("2009", "C");
    sql("UPDATE Corsi SET Rendicontato = 'S', CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S' WHERE "
        "IdAttivita = 1001");
    opened(fixture::kCorso);
    fill();
    dialogs.expectMessage(kConsuntivoCompilato).withTitle("Dichiarazione Chiusura");
    confirm();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(rows("SELECT Rendicontato, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = "
                   "1001"),
              QStringList{"|N|N"});
    EXPECT_EQ(finalRows(99), "1/1/3/0/3/0");
    // The closing stores the private contribution the window shows.
    EXPECT_EQ(rows("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1001 AND Quadrimestre = 99"),
              QStringList{"0"});

    // Opened again unchanged ("Esci") and confirmed: saved again, the print
    // record kept, no message, the flags as they are.
    printed("2009", "C");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    g_PrimaAttivazioneSelCorso = false;
    opened(fixture::kCorso);
    ASSERT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(finalRows(99), "1/1/3/0/3/1");
    EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    EXPECT_EQ(rows("SELECT Rendicontato FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
}

// A closing whose private amount cannot be computed (approved trainee value
// 0) leaves the box empty: the move to the maturato tab saves the row with
// no amount recorded, the confirmation is refused with the reason, and once
// the approved data are right the same window confirms.
TEST_F(DichiarazioneCostiConferTest, AClosingWithoutItsPrivateAmountIsSavedButNotConfirmed) {
    const QString nonCalcolabile =
        "Non è possibile calcolare l'importo privato rideterminato dell'attività 1001 per la spesa 17-3: il valore "
        "allievi approvato è 0.";
    period("C");
    declare(fixture::kCorsoAccorpato, 2009, 99);
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Allievi_Valore, TotEuro) VALUES (1001, 17, 3, 18, 1001, 0, 1000)");
    opened(fixture::kCorso);
    fill();
    sql("DELETE * FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 17");
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 99, 17, 3, 12, 0)");
    tabs()->setCurrentIndex(2);
    dialogs.expectMessageContaining(nonCalcolabile);
    tabs()->setCurrentIndex(0);
    dialogs.verify();
    ASSERT_TRUE(box("txtImpPrivRideterm")->text().isEmpty());
    const QString contributo =
        "SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1001 AND Quadrimestre = 99";

    tabs()->setCurrentIndex(2);
    EXPECT_EQ(dialogs.shown().size(), 1u) << dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(rows(contributo), QStringList{"<null>"});
    dialogs.expectMessageContaining(nonCalcolabile);
    tabs()->setCurrentIndex(0);
    dialogs
        .expectMessageContaining(
            "Non è possibile confermare la dichiarazione di chiusura senza l'importo privato "
            "rideterminato")
        .withTitle("Dichiarazione Chiusura");
    confirm();
    dialogs.verify();
    EXPECT_TRUE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(savedMaturato(99), QStringList{});
    EXPECT_EQ(rows(contributo), QStringList{"<null>"});

    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 15 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    tabs()->setCurrentIndex(2);
    tabs()->setCurrentIndex(0);
    EXPECT_EQ(box("txtImpPrivRideterm")->text(), "800,00");
    confirm();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(rows(contributo), QStringList{"800"});
    EXPECT_FALSE(savedMaturato(99).isEmpty());
}

// The client companies' shares of the period cannot be computed (an approved
// company without its figures): the share module says why, and the
// confirmation is not recorded; the companies' saved rows stay as they were.
TEST_F(DichiarazioneCostiConferTest, AConfirmationWhoseCompanySharesFailedIsNotRecorded) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, NumAllievi) VALUES (1001, '2009/1234', '2009', 'A', 1, "
        "'A', 417, 0, 18, 10)");
    opened(fixture::kCorso);
    fill();
    sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
    sql("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (1001, '2009', 1, 'A', 1, 0, 10)");
    dialogs.expectMessageContaining("Errore: ").withTitle("Calcolo Quote Pubblica e Private Maturate");
    dialogs.expectMessage(
        "La dichiarazione non è stata confermata: il calcolo del maturato del periodo non è stato "
        "completato. I dati già salvati non sono stati modificati.");
    confirm();
    dialogs.verify();
    EXPECT_TRUE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), QStringLiteral("0/0/0/0/0/0"));
    EXPECT_FALSE(g_PrimaAttivazioneSelCorso);

    // With the company's figures the same window confirms, and the saved
    // company row carries the shares computed from what is confirmed.
    sql("UPDATE AziendeCorsi SET ContribPubblico = 1000, ContribPrivato = 0, PercMinPrivato = 0");
    sql("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = 'N'");
    confirm();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/1/3/0");
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni AS A INNER JOIN QuotePubblichePrivatePeriodo "
                     "AS Q ON (A.AzIpAddress = Q.AzIpAddress) AND (A.AzCodice = Q.AzCodice) AND (A.AzCompSubCodice "
                     "= Q.AzCompSubCodice) WHERE A.ContribPubblico = Q.QuotaPubblicaMaturata AND A.ContribPrivato = "
                     "Q.QuotaCofinanziamentoMaturata AND A.ContribPubblico > 0"),
              1);
}

TEST_F(DichiarazioneCostiConferTest, ARefusedInsertLeavesEveryFinalTableAsItWasAndTheWindowOpen) {
    const char* const inserts[] = {"INSERT INTO Val_Att_e_Ore SELECT", "INSERT INTO AziendeCorsiDichiarazioni SELECT",
                                   "INSERT INTO TabGrdMaturatoQR SELECT"};
    printed("2009", "1");
    opened(fixture::kCorso);
    fill();
    for (const char* insert : inserts) {
        SCOPED_TRACE(insert);
        kl::db::StatementFailure guasto(insert, 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("3035").withIcon(kl::Icon::Critical);
        confirm();
        dialogs.verify();
        EXPECT_TRUE(guasto.fired());
        EXPECT_TRUE(DichiarazioneCosti::isLoaded());
        EXPECT_EQ(finalRows(), "0/0/0/0/0/1");
        EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001"), 3);
        EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    }
    // Once the database takes it, the same window confirms.
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/0/3/0");
}

TEST_F(DichiarazioneCostiConferTest, AnEmptyMaturatoWorkCopyLeavesThePeriodWithoutMaturatoRows) {
    sql("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
        "Tot_Spesa) VALUES (1001, 1, 2009, 2, 1, 'Docenti', 999)");
    // No declared item is of a group with its flag: none is computed.
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo IN (2, 4)");
    opened(fixture::kCorso);
    fill();
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_TRUE(savedMaturato().isEmpty());
}

}  // namespace
