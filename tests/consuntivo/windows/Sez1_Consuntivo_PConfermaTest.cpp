// "Conferma" of the P-layout section-1 window at consuntivo: the checks one
// failure at a time, the withdrawal's question, the saves, and a save
// failing half-way.

#include "Sez1ConsuntivoPFixture.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "selection/windows/Sez1_SelCorso.h"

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
        dialogs.expectMessageContaining("System resource exceeded").withIcon(kl::Icon::Critical);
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

}  // namespace sez1_p_test
