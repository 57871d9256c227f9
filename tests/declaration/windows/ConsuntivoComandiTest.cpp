#include "ConsuntivoWindowFixture.h"

#include "core/Globals.h"
#include "declaration/windows/AziendeElenco.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/Sez1_Committenti_SelCorso.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class ConsuntivoComandiTest : public ConsuntivoWindowFixture {
protected:
    static QString titoloAzienda() { return c<QGroupBox>("FrameCommittenti")->title(); }
    static QString abilitati() {
        QString stati;
        for (const char* nome : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdVai"})
            stati += c(nome)->isEnabled() ? '1' : '0';
        return stati;
    }
    static void premi(const char* nome) { c<QAbstractButton>(nome)->click(); }
    // Runs `azione` once the next modal window is up (the user's side).
    static void quandoModale(std::function<void()> azione) { QTimer::singleShot(0, std::move(azione)); }
};

TEST_F(ConsuntivoComandiTest, NavigationKeepsTheTraineesTypedForEachCompany) {
    preparaAttivita();
    treCommittenti();
    apri();
    c<QLineEdit>("txtNumAll40")->setText("7");
    premi("cmdNext");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 2 di 3");
    EXPECT_EQ(abilitati(), "11111");
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "3");
    premi("cmdNext");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 3 di 3");
    EXPECT_EQ(abilitati(), "11001");
    premi("cmdPrevious");
    premi("cmdPrevious");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    EXPECT_EQ(abilitati(), "00111");
    EXPECT_EQ(c<QLineEdit>("txtNumAll40")->text(), "7");
    premi("cmdLast");
    EXPECT_EQ(g_AzIpAddress, "B");
    premi("cmdFirst");
    EXPECT_EQ(g_AzIpAddress, "C");
    EXPECT_EQ(righe("SELECT AzIpAddress, NumAllievi FROM AziendeCorsi40_Provvi"), QStringList({"C|7", "A|3", "B|5"}));
}

TEST_F(ConsuntivoComandiTest, ATraineeNumberThatIsNotAWholeNumberIsRefused) {
    preparaAttivita();
    treCommittenti();
    apri();
    for (const char* sbagliato : {"tre", "2,5", "40000"}) {
        c<QLineEdit>("txtNumAll40")->setText(QString::fromLatin1(sbagliato));
        dialogs.expectMessage(
            QStringLiteral("Il numero di allievi indicato (%1) non è valido: indicare un numero intero.")
                .arg(QLatin1String(sbagliato)));
        premi("cmdNext");
        EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    }
    EXPECT_EQ(righe("SELECT NumAllievi FROM AziendeCorsi40_Provvi WHERE AzIpAddress = 'C'"), QStringList({"2"}));
}

TEST_F(ConsuntivoComandiTest, GoToACompanyThroughThePicker) {
    preparaAttivita();
    treCommittenti();
    apri();
    // Cancelled after moving, or confirmed on the company shown: nothing moves.
    quandoModale([] {
        AziendeElenco::instance().control<QTableView>("GrdAziende")->selectRow(1);
        AziendeElenco::instance().control<QPushButton>("cmdEsci2")->click();
    });
    premi("cmdVai");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    quandoModale([] { AziendeElenco::instance().control<QPushButton>("cmdSele2")->click(); });
    premi("cmdVai");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 1 di 3");
    // The picker lists by key: A, B, C; B is the last company.
    quandoModale([] {
        AziendeElenco::instance().control<QTableView>("GrdAziende")->selectRow(1);
        AziendeElenco::instance().control<QPushButton>("cmdSele2")->click();
    });
    premi("cmdVai");
    EXPECT_EQ(titoloAzienda(), "Azienda Committente - 3 di 3");
    EXPECT_EQ(abilitati(), "11001");
}

TEST_F(ConsuntivoComandiTest, AmountEntryAndAutomaticCompilation) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    apri();
    c<QTableView>("DbGridSpese40Attivita")->setCurrentIndex(QModelIndex());
    dialogs.expectMessage("Selezionare una riga dalla griglia delle spese a consuntivo.")
        .withTitle("Inserisci/Modifica");
    premi("cmdIns_C");

    // A cancelled entry changes nothing.
    c<QTableView>("DbGridSpese40Attivita")->selectRow(1);
    quandoModale([this] {
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        ImputaMvCommAtt::instance().control<QPushButton>("CmdAnnul")->click();
    });
    premi("cmdIns_C");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");

    quandoModale([] {
        ImputaMvCommAtt::instance().control<QLineEdit>("txtTotE")->setText("1000");
        ImputaMvCommAtt::instance().control<QPushButton>("CmdConfer")->click();
    });
    premi("cmdIns_C");
    // Macro-item 51 does not count in the totals; the row stays selected.
    EXPECT_EQ(c<QTableView>("DbGridSpese40Attivita")->currentIndex().row(), 1);
    EXPECT_EQ(c<QTableView>("DbGridSpese40Attivita")->model()->index(1, 9).data().toString(), "1.000,00");
    EXPECT_EQ(testo("lblTotSpese_CE"), "0,00");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");

    c<QPushButton>("CmdAnnul")->setText("Esci");
    premi("cmdCompAut");
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, TotaleSpesa FROM ConsuntiviAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"50|9000", "51|1000"}));
    EXPECT_EQ(testo("lblTotSpese_CE"), "9.000,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "17.426.430");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
}

TEST_F(ConsuntivoComandiTest, RecalculationCopiesTheModuleShares) {
    esempioSalvataggio();
    sql("UPDATE Val_Att_e_Ore SET Quadrimestre = 98 WHERE IdAttivita = 5001 AND Quadrimestre = 99");
    apri();
    dialogs.expectMessage(
        "Per poter effettuare il ricalcolo è necessario che sia stata gestita la dichiarazione di "
        "chiusura.");
    premi("cmdRicalcolo");
    sql("UPDATE Val_Att_e_Ore SET Quadrimestre = 99 WHERE IdAttivita = 5001 AND Quadrimestre = 98");
    c<QLineEdit>("txtNumAll40")->clear();
    dialogs.expectMessage(
        "Per poter effettuare il ricalcolo è necessario che siano stati inseriti i dati degli "
        "allievi.");
    premi("cmdRicalcolo");
    // The number typed in the box counts: it is written back first.
    c<QLineEdit>("txtNumAll40")->setText("3");
    dialogs.expectMessage("Ricalcolo Effettuato.");
    premi("cmdRicalcolo");
    EXPECT_EQ(testo("lblQuotaPubbMat"), "4500,00");
    EXPECT_EQ(testo("lblQuotaCofMat"), "600,00");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_EQ(righe("SELECT AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM AziendeCorsi40_Provvi"),
              QStringList({"A|4500|600|5100", "B|3500|400|3900"}));
}

TEST_F(ConsuntivoComandiTest, ConfirmationSavesFlagsAndClosesWithTheStatusLine) {
    esempioSalvataggio();
    apri();
    dialogs.expectMessage("Ricalcolo Effettuato.");
    premi("cmdRicalcolo");
    dialogs.expectMessage("Per l'attività selezionata la scheda è stata compilata in modo completo.")
        .withTitle("Compilazione completata");
    premi("CmdConfer");
    EXPECT_FALSE(Sez1_Consuntivo_P_Committenti::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(value("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001").stringValue(), "S");
    EXPECT_EQ(righe("SELECT AzIpAddress, NumAllievi, CostoTotale FROM AziendeCorsi WHERE StatoAvanzamento = 40 ORDER "
                    "BY AzIpAddress"),
              QStringList({"A|3|5100", "B|4|3900"}));
    QLabel* stato = Sez1_Committenti_SelCorso::instance().lblRendicontato();
    EXPECT_EQ(stato->text(), "GESTIONE COMMITTENTI A CONSUNTIVO EFFETTUATA PER L'ATTIVITA' FORMATIVA.");
    EXPECT_EQ(stato->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // Shares that no recalculation gave: saved, and the activity is not complete.
    sql("UPDATE AziendeCorsi SET ContribPrivato = 1 WHERE StatoAvanzamento = 40");
    g_PrimaAttivazioneSez1 = false;
    apri();
    dialogs.expectMessageContaining("Non è stato effettuato il ricalcolo delle Quote Pubbliche e Private");
    premi("CmdConfer");
    EXPECT_EQ(value("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001").stringValue(), "N");
    EXPECT_EQ(stato->text(), "GESTIONE COMMITTENTI A CONSUNTIVO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA");
    EXPECT_EQ(stato->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(ConsuntivoComandiTest, ABlockedConfirmationSavesNothingAndStaysOpen) {
    esempioSalvataggio();
    sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (5001, '2009', 99, 'A', 1, 0, 5)");
    apri();
    ASSERT_TRUE(Sez1_Consuntivo_P_Committenti::isLoaded());
    const QStringList gestiti = righe("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001");
    dialogs
        .expectMessage(
            "Il numero di allievi di ciascuna committente deve coincidere con quello specificato nella "
            "dichiarazione di chiusura.")
        .withTitle("Verifica Dati");
    premi("CmdConfer");
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P_Committenti::isLoaded());
    EXPECT_EQ(righe("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 5001"), gestiti);
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi WHERE StatoAvanzamento = 40 AND ContribPubblico Is Not Null"),
              0);
}

TEST_F(ConsuntivoComandiTest, CancelAsksOnlyAfterChanges) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    apri();
    QTest::mouseClick(c("txtNumAll40"), Qt::LeftButton);
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati di Consuntivo")
        .answer(kl::Answer::No);
    premi("CmdAnnul");
    EXPECT_TRUE(Sez1_Consuntivo_P_Committenti::isLoaded());
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    premi("CmdAnnul");
    EXPECT_FALSE(Sez1_Consuntivo_P_Committenti::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
}

TEST_F(ConsuntivoComandiTest, DeletionAsksThenClearsAndAsksToBeReopened) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    consuntivoSalvato(1000, 70, "A", "100", "Null");
    Sez1_Committenti_SelCorso::instance();  // the selector that opened it
    apri();
    const QString domanda = QStringLiteral(
        "Confermando la cancellazione verranno rimossi anche gli eventuali dati "
        "inseriti a Riconosciuto\r\nConfermi la cancellazione?");
    dialogs.expectMessage(domanda).withTitle("Conferma cancellazione").answer(kl::Answer::No);
    premi("cmdCancella");
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita"), 2);
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    premi("cmdCancella");
    EXPECT_FALSE(Sez1_Consuntivo_P_Committenti::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAzienda"), 0);
}

}  // namespace
