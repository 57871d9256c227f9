// "Conferma" of the P-layout section-1 window at consuntivo: the checks one
// failure at a time, the withdrawal's question, the saves, and a save
// failing half-way.

#include "Sez1ConsuntivoPFixture.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "consuntivo/windows/ConsuntivoWindows.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QTimer>

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <functional>

namespace sez1_p_test {

// The principal course with a budget (2-1 at 1000 euro, 5-1 at 200), 160
// planned hours and 15 approved trainees, its quote shares not compared;
// opened at consuntivo and filled so that it passes every check.
class Sez1_Consuntivo_PConfermaTest : public Sez1ConsuntivoPFixture {
protected:
    ~Sez1_Consuntivo_PConfermaTest() override { g_Autocertificato.clear(); }
    void costruisciConferma() {
        costruisci();
        sql("UPDATE Direttiva SET TotContrConsuntivo = 'N'");
        sql("UPDATE Corsi SET OreTeoria = 100, OrePratica = 50, OreStage = 10, FineCorso = False WHERE IdAttivita = "
            "1001");
        // The course's other items approved at nothing.
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 1000 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND "
            "Cod_Spesa = 1");
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 200 WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
    }
    static void compila() {
        c<QLineEdit>("txtMaschi_C")->setText("10");
        c<QLineEdit>("txtFemmine_C")->setText("5");
        c<QLineEdit>("txtVA_C")->setText("7");
        c<QPushButton>("cmdCompAut")->click();
    }
    static void conferma() { c<QPushButton>("CmdConfer")->click(); }
    QStringList corso() {
        return righe(
            "SELECT Rendicontato, RendOreTeoria, RendOre, RendAllM, RendAllF, RendVA, CausaleSoppressione, "
            "DataSoppressione, RendicontoTrasmesso FROM Corsi WHERE IdAttivita = 1001");
    }
};

TEST_F(Sez1_Consuntivo_PConfermaTest, EachCheckRefusesAlone) {
    costruisciConferma();
    apri(kCorso, kPrincipale);
    compila();
    ASSERT_EQ(testo("txtTotOre_C") + "|" + testo("txtTotOre_P") + "|" + testo("txtTotAll_P"), "160|160|15");
    const QStringList prima = corso();
    const struct {
        const char* caso;
        std::function<void()> cambia;
        std::function<void()> rimetti;
        const char* messaggio;
        const char* fuoco;
    } casi[] = {
        {"no end date",
         [] {
             for (const char* n : {"txtDataFineGG", "txtDataFineMM", "txtDataFineAA"}) c<QLineEdit>(n)->clear();
         },
         [] {
             c<QLineEdit>("txtDataFineGG")->setText("31");
             c<QLineEdit>("txtDataFineMM")->setText("07");
             c<QLineEdit>("txtDataFineAA")->setText("2009");
         },
         "Indicare la data di fine attività", "txtDataFineGG"},
        {"no such end date", [] { c<QLineEdit>("txtDataFineMM")->setText("02"); },
         [] { c<QLineEdit>("txtDataFineMM")->setText("07"); }, "Data di fine attività non valida", "txtDataFineGG"},
        {"a two-digit year", [] { c<QLineEdit>("txtDataFineAA")->setText("09"); },
         [] { c<QLineEdit>("txtDataFineAA")->setText("2009"); }, "Indicare l'anno di fine attività nel formato AAAA",
         "txtDataFineGG"},
        {"no duration", [] { c<QLineEdit>("txtTotOre_C")->setText(""); },
         [] { c<QLineEdit>("txtTotOre_C")->setText("160"); }, "Indicare la durata dell'attività formativa",
         "txtTotOreT_C"},
        {"more hours than approved", [] { c<QLineEdit>("txtTotOre_C")->setText("161"); },
         [] { c<QLineEdit>("txtTotOre_C")->setText("160"); },
         "La durata dell'attività formativa non può superare quella approvata a preventivo", "txtTotOreT_C"},
        {"no trainees", [] { c<QLineEdit>("txtTotAll_C")->setText(""); },
         [] { c<QLineEdit>("txtTotAll_C")->setText("15"); }, "Indicare il numero di allievi", "txtMaschi_C"},
        {"more trainees than approved", [] { c<QLineEdit>("txtMaschi_C")->setText("11"); },
         [] { c<QLineEdit>("txtMaschi_C")->setText("10"); },
         "Il numero degli Allievi non può superare quello approvato a preventivo.", "txtMaschi_C"},
        {"no expected value", [] { c<QLineEdit>("txtVA_C")->setText(""); },
         [] { c<QLineEdit>("txtVA_C")->setText("7"); }, "Indicare il Valore Atteso a consuntivo", "txtVA_C"},
        {"an amount missing",
         [this] { sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12"); },
         [this] { sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = 200 WHERE Cod_Gruppo_M = 12"); },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' della cartella CONSUNTIVO.",
         "cmdIns_C"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        k.cambia();
        dialogs.expectMessage(QString::fromUtf8(k.messaggio)).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
        conferma();
        dialogs.verify();
        ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
        EXPECT_EQ(corso(), prima) << "nothing saved";
        EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c(k.fuoco));
        k.rimetti();
    }
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});

    // Everything in order: saved, the window closed.
    g_RiapriConsuntivo = true;
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(corso(), QStringList{"S|100|160|10|5|7|<null>|<null>|0"});
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, Totale_Spesa_Euro FROM "
                    "Consuntivi WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|0|1001|1936270|1000", "12|0|1001|387254|200"}));
    EXPECT_EQ(Sez1_SelCorso::instance().lblRendicontato()->text(), "ATTIVITA' FORMATIVA RENDICONTATA");
}

// Without an approved budget the activity must be withdrawn instead.
TEST_F(Sez1_Consuntivo_PConfermaTest, NoApprovedBudget) {
    costruisciConferma();
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0");
    apri(kCorso, kPrincipale);
    compila();
    dialogs
        .expectMessage(
            "Per l'attività non sono presenti spese approvate a preventivo. Se la situazione è corretta, "
            "occorre ritirare l'attività dal rendiconto.")
        .withTitle("ATTENZIONE")
        .withIcon(kl::Icon::Exclamation);
    conferma();
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
}

// A withdrawal: its cause and a valid date, the question for a budgeted
// activity (No keeps the window), then the course row emptied, its
// statement and maturato gone.
TEST_F(Sez1_Consuntivo_PConfermaTest, AWithdrawalAndItsQuestion) {
    costruisciConferma();
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 0, 1001, 5)");
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 2, RendAllF = 2 WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    c<QCheckBox>("chkNonRendicontato")->click();
    dialogs.expectMessage("Indicare la causale soppressione").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(2);
    c<QLineEdit>("txtDataSopprGG")->setText("31");
    c<QLineEdit>("txtDataSopprMM")->setText("02");
    c<QLineEdit>("txtDataSopprAA")->setText("2005");
    dialogs.expectMessage("Indicare una data di soppressione valida").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    c<QLineEdit>("txtDataSopprGG")->setText("03");
    c<QLineEdit>("txtDataSopprMM")->setText("07");
    const QString domanda =
        "Per l'attività formativa sono presenti delle spese a preventivo.\r\nContinuare comunque con il ritiro "
        "dell'attività dal rendiconto?";
    dialogs.expectMessage(domanda).withTitle("ATTENZIONE").answer(kl::Answer::No);
    conferma();
    dialogs.verify();
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT Rendicontato FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    conferma();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(corso(), QStringList{"N|<null>|<null>|<null>|<null>|<null>|110|03/07/2005|0"});
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(righe("SELECT * FROM TblMaturati WHERE IdAttivita = 1001"), QStringList{});
}

// A save failing half-way leaves every table as it was and the window
// open with what was typed; told once.
TEST_F(Sez1_Consuntivo_PConfermaTest, ASaveFailingHalfWayKeepsEverything) {
    costruisciConferma();
    apri(kCorso, kPrincipale);
    compila();
    const QStringList prima = corso();
    {
        kl::db::StatementFailure guasto("INSERT INTO Consuntivi", 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("Risorse di sistema esaurite").withIcon(kl::Icon::Critical);
        conferma();
        dialogs.verify();
    }
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(corso(), prima);
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(testo("txtMaschi_C"), "10");
    EXPECT_EQ(kl::CStr(Sez1_Consuntivo_P::instance().corso()->field("Rendicontato")), "") << "the row as stored";
    // Once the failure is gone the same confirmation saves.
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(corso().first().left(2), "S|");
}

// A self-certified dossier: changing the consuntivo of a certified activity
// warns and takes the certification back; without a change it stays.
TEST_F(Sez1_Consuntivo_PConfermaTest, AChangedConsuntivoTakesTheCertificationBack) {
    costruisciConferma();
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    compila();
    dialogs.expectMessageContaining("Sono stati modificati dati di consuntivo di un'attività per la quale è già")
        .withTitle("Sez1. - Dati di Consuntivo")
        .withIcon(kl::Icon::Information);
    conferma();
    dialogs.verify();
    EXPECT_EQ(righe("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001"), QStringList{""});
}

// At riconosciuto: the consuntivo saved (11 at 1000 euro, 12 at 200, 160
// hours, 15 trainees approved), the quote shares not compared and no
// realisation minimum; the recognised figures typed so that they pass.
class Sez1_Consuntivo_PConfermaRTest : public Sez1_Consuntivo_PConfermaTest {
protected:
    void costruisciR() {
        costruisciConferma();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        sql("UPDATE Direttiva SET TotContrRiconosciuto = 'N', FlagPercReal = 'N'");
        // No private contribution, no flat-rate CIF rule.
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '', RendOreTeoria = 100, RendOrePratica = 50, "
            "RendOreStage = 10, RendOre = 160, RendAllM = 10, RendAllF = 5, RiconosciutoAutomatico = 'S' WHERE "
            "IdAttivita = 1001");
        for (const char* riga : {"11, 0, 1001, 1936270, 1000", "12, 0, 1001, 387254, 200"})
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1)")
                    .arg(QLatin1String(riga)));
    }
    static void compilaR() {
        c<QLineEdit>("txtAllM_R")->setText("8");
        c<QLineEdit>("txtAllF_R")->setText("4");
        c<QLineEdit>("txtVA_R")->setText("5");
        c<QPushButton>("cmdCopia_R")->click();
    }
    QStringList riconosciuto() {
        return righe(
            "SELECT Certificato, RiconOreTeoria, RiconOre, RiconAllM, RiconAllF, RiconVA, "
            "RiconosciutoAutomatico, AllieviRendicontabili FROM Corsi WHERE IdAttivita = 1001");
    }
};

TEST_F(Sez1_Consuntivo_PConfermaRTest, EachCheckRefusesAloneThenTheRecognisedDataAreSaved) {
    costruisciR();
    apri(kCorso, kPrincipale);
    compilaR();
    ASSERT_EQ(testo("txtTotOre_R") + "|" + testo("lblTot_E_R"), "160|1.200,00");
    const QStringList prima = riconosciuto();
    const struct {
        const char* caso;
        std::function<void()> cambia;
        std::function<void()> rimetti;
        const char* messaggio;
        const char* fuoco;
    } casi[] = {
        {"no duration", [] { c<QLineEdit>("txtTotOre_R")->setText(""); },
         [] { c<QLineEdit>("txtTotOre_R")->setText("160"); },
         "Indicare la durata a RICONOSCIUTO dell'attività formativa", "txtOreTeoria_R"},
        {"more hours than approved", [] { c<QLineEdit>("txtTotOre_R")->setText("161"); },
         [] { c<QLineEdit>("txtTotOre_R")->setText("160"); },
         "La durata a RICONOSCIUTO non può superare quella a PREVENTIVO.", "txtTotOre_R"},
        {"no trainees", [] { c<QLineEdit>("txtAllTot_R")->setText(""); },
         [] { c<QLineEdit>("txtAllTot_R")->setText("12"); }, "Indicare il numero di allievi a RICONOSCIUTO",
         "txtAllM_R"},
        {"more trainees than approved", [] { c<QLineEdit>("txtAllM_R")->setText("12"); },
         [] { c<QLineEdit>("txtAllM_R")->setText("8"); },
         "Il numero degli Allievi a RICONOSCIUTO non può superare quello a PREVENTIVO.", "txtAllTot_R"},
        {"no expected value", [] { c<QLineEdit>("txtVA_R")->setText(""); },
         [] { c<QLineEdit>("txtVA_R")->setText("5"); }, "Indicare il Valore Atteso a riconosciuto", "txtVA_R"},
        {"an amount missing",
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12"); },
         [this] { sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 200 WHERE Cod_Gruppo_M = 12"); },
         "Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a RICONOSCIUTO.", "cmdIns_R"},
        {"above the smaller of budget and consuntivo",
         [this] {
             sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 800 WHERE Cod_Gruppo_M = 11");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 900 WHERE Cod_Gruppo_M = 11");
         },
         [this] {
             sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 1000 WHERE Cod_Gruppo_M = 11");
             sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 1000 WHERE Cod_Gruppo_M = 11");
         },
         "Il totale riconosciuto sulla macrovoce 11.0 non può superare il minore tra gli importi a PREVENTIVO e a "
         "CONSUNTIVO per la stessa macrovoce (E.800,00).",
         "cmdIns_R"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        k.cambia();
        dialogs.expectMessage(QString::fromUtf8(k.messaggio)).withTitle("Verifica Dati").withIcon(kl::Icon::Critical);
        conferma();
        dialogs.verify();
        ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
        EXPECT_EQ(riconosciuto(), prima) << "nothing saved";
        EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c(k.fuoco));
        EXPECT_EQ(schede()->currentIndex(), 2);
        k.rimetti();
    }
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(riconosciuto(), QStringList{"S|100|160|8|4|5|N|0"});
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa, Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = 1001 "
                    "ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|1936270|1000", "12|387254|200"}));
    EXPECT_EQ(Sez1_SelCorso::instance().lblRendicontato()->text(), "ATTIVITA' FORMATIVA CERTIFICATA");
}

// The reportable trainees: fewer recognised than approved, they must be
// the recognised ones; the title of that refusal is its own.
TEST_F(Sez1_Consuntivo_PConfermaRTest, ReportableTrainees) {
    costruisciR();
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    apri(kCorso, kPrincipale);
    compilaR();
    c<QLineEdit>("txtAllRendicontabili")->setText("0");
    dialogs.expectMessage("Occorre indicare il numero di allievi rendicontabili").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    c<QLineEdit>("txtAllRendicontabili")->setText("13");
    dialogs
        .expectMessage(
            "Il numero di allievi Riconosciuti (12) è inferiore al numero di allievi a preventivo (15), "
            "\r\nin questo caso il numero di allievi rendicontabili deve coincidere con il numero di "
            "allievi riconosciuti.")
        .withTitle("Numero Allievi rendicontabili incoerente.");
    conferma();
    dialogs.verify();
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    c<QLineEdit>("txtAllRendicontabili")->setText("12");
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(riconosciuto().first().section(u'|', 7), "12");
}

// A withdrawn activity at riconosciuto: certified with its recognised
// figures emptied, its recognised rows and maturato gone.
TEST_F(Sez1_Consuntivo_PConfermaRTest, AWithdrawnActivityIsCertifiedEmpty) {
    costruisciR();
    sql("UPDATE Corsi SET Rendicontato = 'N', CausaleSoppressione = '110', DataSoppressione = #03/15/2009#, "
        "RiconAllM = 3 WHERE IdAttivita = 1001");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 0, 1001, 5)");
    apri(kCorso, kPrincipale);
    ASSERT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(riconosciuto(), QStringList{"S|<null>|<null>|<null>|<null>|<null>|S|0"});
    EXPECT_EQ(righe("SELECT CausaleSoppressione FROM Corsi WHERE IdAttivita = 1001"), QStringList{"110"});
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(righe("SELECT * FROM TblMaturati WHERE IdAttivita = 1001"), QStringList{});
}

// The receipts database's rules only warn: a flat-rate CIF share that is
// not 20 % of the direct costs is told twice, and the data are saved.
TEST_F(Sez1_Consuntivo_PConfermaRTest, TheReceiptsRulesWarnAndTheSaveGoesOn) {
    costruisciR();
    sqlReceipts("UPDATE Direttiva SET FlagForfaitCIF = 'S'");
    apri(kCorso, kPrincipale);
    compilaR();
    dialogs.expectMessageContaining("Accedere alla sezione Riconosciuto annullare il ricalcolo CIF e rieseguirlo.")
        .withTitle("Controllo Percentuali CIF a Forfait");
    dialogs
        .expectMessage(
            "La percentuale dei Costi Indiretti di Funzionamento non rappresenta il 20%. Accedere alla "
            "sezione riconosciuto quote parte per verificare e correggere i dati (esiste una funzione di "
            "correzione automatica).")
        .withTitle("Controllo Costi Realizzazione")
        .withIcon(kl::Icon::Critical);
    conferma();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(riconosciuto().first().left(2), "S|");
}

// "Cancella" at consuntivo, from the selector: the saved consuntivo and
// recognised data deleted after the question, then the window reopened by
// the selector on the same activity, empty (its maturato rebuilt by the
// reopening).
TEST_F(Sez1_Consuntivo_PConfermaTest, DeletingTheConsuntivoReopensTheWindow) {
    dossier.underDirective(61, "P");
    costruisciConferma();
    g_CodDiret = 61;
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 4, RendAllF = 2, RendOre = 160, RiconAllM = 3, "
        "Certificato = 'S', CommittentiGestiti = 'S' WHERE IdAttivita = 1001");
    for (const char* tabella : {"Consuntivi", "Riconosciuti"})
        sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa_Euro) VALUES (1001, 11, 0, 1001, 5)")
                .arg(QLatin1String(tabella)));
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    int aperture = 0;
    bool cancellabile = false, vuota = false;
    std::function<void()> passo = [&] {
        ++aperture;
        Sez1_Consuntivo_P& w = Sez1_Consuntivo_P::instance();
        if (aperture == 1) {
            cancellabile = c("cmdCancella")->isEnabled();
            // Certified under a self-certified directive: that question alone.
            dialogs
                .expectMessage(
                    "L'attività risulta già certificata. Cancellando i dati di consuntivo, verranno "
                    "eliminati anche i dati di riconosciuto. Continuare?")
                .withTitle("Cancellazione Consuntivo")
                .answer(kl::Answer::Yes);
            QTimer::singleShot(0, passo);
            c<QPushButton>("cmdCancella")->click();
            return;
        }
        vuota = testo("txtMaschi_C").isEmpty() && !c("cmdCancella")->isEnabled();
        w.unload();
    };
    QTimer::singleShot(0, passo);
    s.control<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(cancellabile);
    EXPECT_EQ(aperture, 2) << "reopened on the same activity";
    EXPECT_TRUE(vuota);
    EXPECT_EQ(righe("SELECT Rendicontato, RendAllM, RendOre, RiconAllM, Certificato, CommittentiGestiti FROM Corsi "
                    "WHERE IdAttivita = 1001"),
              QStringList{"|<null>|<null>|<null>||N"});
    for (const char* tabella : {"Consuntivi", "Riconosciuti"})
        EXPECT_EQ(righe(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = 1001").arg(QLatin1String(tabella))),
                  QStringList{})
            << tabella;
}

// "Cancella" at riconosciuto: the refusal for the sample of an automatic
// recognition, the question of automatically compiled data, then the
// recognised data alone deleted.
TEST_F(Sez1_Consuntivo_PConfermaRTest, DeletingTheRecognisedData) {
    costruisciR();
    sql("UPDATE Corsi SET Certificato = 'S', RiconAllM = 3, RiconAllF = 2, RiconOre = 100, RiconosciutoAutomatico = "
        "'N', IdOperazione = 77 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET IdOperazione = 77, RiconosciutoAutomatico = 'S' WHERE IdAttivita = 1002");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 0, 1001, 5)");
    apri(kCorso, kPrincipale);
    ASSERT_TRUE(c("cmdCancella")->isEnabled());
    dialogs
        .expectMessage(
            "Il presente corso fa parte del 'Campione' in base al quale sono stati compilati in modo "
            "automatico i dati di riconosciuto di almeno una attività appartenente alla stessa "
            "operazione\r\nNon è possibile cancellare i dati.")
        .withTitle("Cancella Dati di Riconosciuto")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT Certificato FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
    chiudi();

    sql("UPDATE Corsi SET RiconosciutoAutomatico = 'S' WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    const QString automatico =
        "Per il presente corso i dati di questa sezione sono stati compilati in modo "
        "automatico. \r\nContinuare con la cancellazione?";
    dialogs.expectMessage(automatico).answer(kl::Answer::No);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    dialogs.expectMessage(automatico).answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_TRUE(g_RiapriConsuntivo);
    g_RiapriConsuntivo = false;
    EXPECT_EQ(righe("SELECT Rendicontato, RendAllM, RiconAllM, RiconOre, Certificato, RiconosciutoAutomatico FROM "
                    "Corsi WHERE IdAttivita = 1001"),
              QStringList{"S|10|<null>|<null>||N"});
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti WHERE IdAttivita = 1001"), QStringList{});
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M FROM Consuntivi WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M"),
              (QStringList{"11", "12"}));
}

// A deletion failing half-way leaves every table whole and the window open.
TEST_F(Sez1_Consuntivo_PConfermaRTest, ADeletionFailingHalfWayKeepsEverything) {
    costruisciR();
    sql("UPDATE Corsi SET Certificato = 'S', RiconAllM = 3, RiconAllF = 2 WHERE IdAttivita = 1001");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 11, 0, 1001, 5)");
    apri(kCorso, kPrincipale);
    const QStringList prima = riconosciuto();
    {
        kl::db::StatementFailure guasto("DELETE * FROM TblMaturati", 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("compilati in modo automatico").answer(kl::Answer::Yes);
        dialogs.expectMessageContaining("Risorse di sistema esaurite");
        c<QPushButton>("cmdCancella")->click();
        dialogs.verify();
    }
    ASSERT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(riconosciuto(), prima);
    EXPECT_EQ(righe("SELECT Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = 1001"), QStringList{"5"});
}

// The last consuntivo check: the declared total against the quote shares
// of the receipts database.
TEST_F(Sez1_Consuntivo_PConfermaTest, TheQuoteSharesMustMatchTheDeclaredTotal) {
    costruisciConferma();
    sql("UPDATE Direttiva SET TotContrConsuntivo = 'S', GestioneCommittenti = 'N'");
    apri(kCorso, kPrincipale);
    compila();
    dialogs.expectMessageContaining("non coincide con il totale delle quote parte");
    conferma();
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT * FROM Consuntivi WHERE IdAttivita = 1001"), QStringList{});
}

// A withdrawal in a directive that manages client companies undoes their
// split: trainees of stages 40 and 60, the companies' statements; other
// stages and activities untouched.
TEST_F(Sez1_Consuntivo_PConfermaTest, AWithdrawalClearsTheClientCompanies) {
    for (int stato : {18, 40, 60}) dossier.addClientCompany(kCorso, stato, 1, 100, 0);
    costruisciConferma();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE AziendeCorsi SET NumAllievi = 3");
    for (int id : {1001, 1002})
        sql(QStringLiteral("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) "
                           "VALUES (%1, 12, 0, 5)")
                .arg(id));
    apri(kCorso, kPrincipale);
    c<QCheckBox>("chkNonRendicontato")->click();
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(1);
    c<QLineEdit>("txtDataSopprGG")->setText("15");
    c<QLineEdit>("txtDataSopprMM")->setText("03");
    c<QLineEdit>("txtDataSopprAA")->setText("2009");
    dialogs.expectMessageContaining("Per l'attività formativa sono presenti delle spese a preventivo.")
        .answer(kl::Answer::Yes);
    conferma();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT Rendicontato, CausaleSoppressione, CommittentiGestiti, CommittentiGestitiRicon FROM "
                    "Corsi WHERE IdAttivita = 1001"),
              QStringList{"N|108|S|S"});
    EXPECT_EQ(righe("SELECT StatoAvanzamento, NumAllievi FROM AziendeCorsi WHERE IdAttivita = 1001 ORDER BY "
                    "StatoAvanzamento"),
              (QStringList{"18|3", "40|<null>", "60|<null>"}));
    EXPECT_EQ(righe("SELECT IdAttivita FROM ConsuntiviAttivita"), QStringList{"1002"});
}

// Beyond the smaller of budget and consuntivo a private macro group is
// accepted; the recognised total then meets the approved one, compared
// when the client companies are managed.
TEST_F(Sez1_Consuntivo_PConfermaRTest, PrivateSpendingExceptionAndTheApprovedTotal) {
    costruisciR();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    apri(kCorso, kPrincipale);
    compilaR();
    sql("UPDATE TblMaturati SET Tot_Spesa = 100 WHERE Cod_Gruppo_M = 12");
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 5");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 100 WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
    dialogs
        .expectMessage(
            "Il totale delle spese a riconosciuto non può superare il totale delle spese approvate "
            "(E.1.100,00).")
        .withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c("cmdIns_R"));
}

// The recognised rows saved by column name: a Riconosciuti whose columns
// stand in another order than its work copy's keeps each value in its
// column.
TEST_F(Sez1_Consuntivo_PConfermaRTest, TheRecognisedRowsAreCopiedByColumnName) {
    costruisciR();
    sql("ALTER TABLE Riconosciuti DROP COLUMN NumAllievi");
    sql("ALTER TABLE Riconosciuti ADD COLUMN NumAllievi SMALLINT");
    apri(kCorso, kPrincipale);
    compilaR();
    sql("UPDATE Riconosciuti_Provvi SET NumAllievi = 7 WHERE Cod_Gruppo_M = 12");
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, IdCorsoPrincipale, Totale_Spesa, Totale_Spesa_Euro, NumAllievi FROM "
                    "Riconosciuti WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|1001|1936270|1000|<null>", "12|1001|387254|200|7"}));
}

// A handicap intervention: its parent course must be reported, at most 3
// trainees; saved, it takes its dates and hours from the parent.
TEST_F(Sez1_Consuntivo_PConfermaTest, AnInterventionFollowsItsParentCourse) {
    costruisciConferma();
    sql("UPDATE Corsi SET Rendicontato = '', RendOreTeoria = 90, RendOrePratica = 40, RendOreStage = 10, RendOre = "
        "140 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 100 WHERE IdAttivita = 1003");
    apri(kIntervento, kHandicap);
    c<QLineEdit>("txtMaschi_C")->setText("2");
    c<QLineEdit>("txtFemmine_C")->setText("2");
    c<QLineEdit>("txtVA_C")->setText("1");
    const QString padre =
        "Per poter rendicontare un intervento handicap, occorre che anche il corso in cui si realizza "
        "l'integrazione risulti rendicontato.\r\nUscire dall'attuale finestra, rendicontare il corso 'padre' "
        "dell'intervento, poi l'intervento stesso.";
    dialogs.expectMessage(padre).withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c("CmdAnnul"));
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    dialogs.expectMessage("Per un intervento handicap non è possibile indicare più di 3 allievi a consuntivo");
    conferma();
    dialogs.verify();
    c<QLineEdit>("txtFemmine_C")->setText("1");
    c<QPushButton>("cmdCompAut")->click();
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT I.DataInizio = P.DataInizio, I.DataFine = P.DataFine, I.RendOreTeoria, I.RendOre, "
                    "I.RendAllM, I.RendAllF, I.Rendicontato FROM Corsi AS I, Corsi AS P WHERE I.IdAttivita = 1003 AND "
                    "P.IdAttivita = 1001"),
              QStringList{"-1|-1|90|140|2|1|S"});
}

// At riconosciuto an intervention needs its parent certified with its
// recognised amounts; a merged course has its own wording of the trainee
// limit.
TEST_F(Sez1_Consuntivo_PConfermaRTest, InterventionAndMergedCourseByKind) {
    costruisciR();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1002, 1003)");
    apri(kIntervento, kHandicap);
    dialogs
        .expectMessage(
            "Per poter certificare un intervento handicap non soppresso, occorre che anche il corso in cui "
            "si realizza l'integrazione risulti certificato non soppresso.\r\nUscire dall'attuale "
            "finestra, certificare non soppresso il corso 'padre' dell'intervento, poi l'intervento stesso.")
        .withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
    chiudi();

    apri(kCorsoAccorpato, kAccorpato);
    c<QLineEdit>("txtTotOre_R")->setText(testo("txtTotOre_P"));
    c<QLineEdit>("txtAllM_R")->setText("99");
    dialogs.expectMessage("Il numero degli Allievi a RICONOSCIUTO non può quello a PREVENTIVO.")
        .withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
}

// A withdrawal's cause and date come before the directive's structure
// (whose unknown value ends the program).
TEST_F(Sez1_Consuntivo_PConfermaTest, TheWithdrawalsCauseComesBeforeTheStructure) {
    costruisciConferma();
    apri(kCorso, kPrincipale);
    c<QCheckBox>("chkNonRendicontato")->click();
    g_StrutturaProgetto = QStringLiteral("X");
    dialogs.expectMessage("Indicare la causale soppressione").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    g_StrutturaProgetto = QStringLiteral("N");
}

// Recognised spending beyond the recognised quote shares: told, nothing
// saved, the window open.
TEST_F(Sez1_Consuntivo_PConfermaRTest, TheRecognisedTotalMustNotExceedTheQuoteShares) {
    costruisciR();
    sql("UPDATE Direttiva SET TotContrRiconosciuto = 'S', GestioneCommittenti = 'N'");
    apri(kCorso, kPrincipale);
    compilaR();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 1");
    dialogs.expectMessageContaining("eccede il totale riconosciuto delle quote parte");
    conferma();
    dialogs.verify();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti WHERE IdAttivita = 1001"), QStringList{});
}

// Directive 3: the hired trainees must have been downloaded and cover the
// recognised trainees.
TEST_F(Sez1_Consuntivo_PConfermaRTest, TheHiredTraineesCoverTheRecognisedOnes) {
    dossier.underDirective(3, "P");
    costruisciR();
    sql("UPDATE Direttiva SET TotContrRiconosciuto = 'N', FlagPercReal = 'N'");
    g_CodDiret = 3;
    apri(kCorso, kPrincipale);
    compilaR();
    c<QLineEdit>("txtVA_R")->clear();
    dialogs.expectMessage("Numero di assunzioni non acquisito.").withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c("CmdScaricaAssunzioni"));
    c<QLineEdit>("txtVA_R")->setText("11");
    dialogs
        .expectMessage(
            "Il numero di Allievi Maschi + Femmine (12) non puo' essere superiore al numero di allievi "
            "assunti (11).")
        .withTitle("Verifica Dati");
    conferma();
    dialogs.verify();
    EXPECT_EQ(Sez1_Consuntivo_P::instance().focusWidget(), c("txtAllM_R"));
    g_CodDiret = 60;
}

}  // namespace sez1_p_test
