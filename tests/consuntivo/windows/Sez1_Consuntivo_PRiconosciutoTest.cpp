// The P-layout section-1 window at riconosciuto: the tab's loading on
// stored and unstored data, and the opening from the selector.

#include "Sez1ConsuntivoPFixture.h"

#include "consuntivo/windows/ConsuntivoWindows.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace sez1_p_test {

// The principal course reported, its consuntivo hours saved; opened at
// riconosciuto.
class Sez1_Consuntivo_PRiconosciutoTest : public Sez1ConsuntivoPFixture {
protected:
    void costruisciRiconosciuto() {
        costruisci();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '', RendOreTeoria = 90, RendOrePratica = 40, "
            "RendOreStage = 10, RendAllM = 4, RendAllF = 4 WHERE IdAttivita = 1001");
    }
    static QTableView* griglia() { return c<QTableView>("GridSpese_R"); }
};

TEST_F(Sez1_Consuntivo_PRiconosciutoTest, BothTabsLoadedOnUnstoredRecognisedData) {
    costruisciRiconosciuto();
    sql("UPDATE Corsi SET RiconAllM = 3, RiconAllF = Null, RiconOreTeoria = 70 WHERE IdAttivita = 1001");
    Sez1_Consuntivo_P& w = apri(kCorso, kPrincipale);
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati Riconosciuto Certificato");
    EXPECT_EQ(w.helpContext(), 30030);
    EXPECT_TRUE(schede()->isTabVisible(2));
    EXPECT_TRUE(schede()->isTabEnabled(2));
    EXPECT_EQ(schede()->currentIndex(), 2);
    // The consuntivo tab loaded, its frames and the end date disabled.
    EXPECT_EQ(testo("txtTotOreT_C"), "90");
    EXPECT_EQ(testo("txtTotAll_C"), "8");
    for (const char* nome : {"Frame10", "Frame9", "Frame11", "txtDataFineGG", "chkNonRendicontato"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_TRUE(nascosto("lblFineCorso"));
    // Nothing recognised was saved but a male count: the consuntivo hours
    // proposed, the trainees empty, a work copy from the budget.
    EXPECT_EQ(testo("txtOreTeoria_R") + "|" + testo("txtOrePratica_R") + "|" + testo("txtOreStage_R"), "90|40|10");
    EXPECT_EQ(testo("txtTotOre_R"), "140");
    EXPECT_EQ(testo("txtAllM_R") + testo("txtAllF_R"), "");
    EXPECT_TRUE(c("txtOreTeoria_R")->isEnabled());
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    const QStringList copia = righe(
        "SELECT IdAttivita, Cod_Gruppo_M, IdCorsoPrincipale, Totale_Spesa_Euro FROM "
        "Riconosciuti_Provvi ORDER BY Cod_Gruppo_M");
    EXPECT_EQ(copia, (QStringList{"1001|11|1001|<null>", "1001|12|1001|<null>"}));
    EXPECT_EQ(griglia()->model()->rowCount(), 2);
    EXPECT_FALSE(griglia()->isColumnHidden(10)) << "euro";
    EXPECT_TRUE(griglia()->isColumnHidden(9));
    EXPECT_EQ(testo("lblTot_E_R") + "|" + testo("lblTot_R"), "0,00|0");
    EXPECT_TRUE(c("cmdIns_R")->isEnabled());
    EXPECT_TRUE(c("cmdCopia_R")->isEnabled());
    EXPECT_TRUE(nascosto("txtAllRendicontabili")) << "the directive asks for no reportable trainees";
    EXPECT_FALSE(modificati());
    chiudi();
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti_Provvi"), QStringList{}) << "emptied on closing";
}

TEST_F(Sez1_Consuntivo_PRiconosciutoTest, StoredRecognisedDataAndTheReportableTrainees) {
    costruisciRiconosciuto();
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
    sql("UPDATE Corsi SET RiconAllM = 3, RiconAllF = 2, RiconOreTeoria = 70, RiconOrePratica = Null, "
        "RiconOreStage = 5, AllieviRendicontabili = 4 WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtOreTeoria_R") + "|" + testo("txtOrePratica_R") + "|" + testo("txtOreStage_R"), "70||5");
    EXPECT_EQ(testo("txtAllTot_R"), "5");
    EXPECT_FALSE(nascosto("txtAllRendicontabili"));
    EXPECT_TRUE(c("txtAllRendicontabili")->isEnabled());
    EXPECT_EQ(testo("txtAllRendicontabili"), "4");
    EXPECT_TRUE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    chiudi();

    // Saved recognised rows are copied value for value.
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 11, 0, 1001, 1355389, 700)");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa, Totale_Spesa_Euro FROM Riconosciuti_Provvi"),
              QStringList{"11|1355389|700"});
    EXPECT_EQ(testo("lblTot_E_R") + "|" + testo("lblTot_R"), "700,00|1.355.389");
    chiudi();

    // Certified: every stored figure shown. Not reported: nothing loaded.
    sql("UPDATE Corsi SET Certificato = 'S', Rendicontato = 'S' WHERE IdAttivita IN (1001, 1003)");
    apri(kIntervento, kHandicap);
    EXPECT_FALSE(c("txtOreTeoria_R")->isEnabled()) << "an intervention's hours are not typed";
    chiudi();
    sql("UPDATE Corsi SET Rendicontato = 'X' WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti_Provvi"), QStringList{});
    EXPECT_EQ(testo("txtOreTeoria_R"), "");
}

// A withdrawn activity: nothing recognised, the tab's frames hidden; a
// merged course has no spending on the tab.
TEST_F(Sez1_Consuntivo_PRiconosciutoTest, WithdrawnAndMergedActivities) {
    costruisciRiconosciuto();
    sql("UPDATE Corsi SET Rendicontato = 'N', CausaleSoppressione = '110', DataSoppressione = #03/15/2009# WHERE "
        "IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    for (const char* nome : {"FrameDurata_R", "FrameAllievi_R", "FrameSpese_R"}) EXPECT_TRUE(nascosto(nome)) << nome;
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M"), (QStringList{"11", "12"}));
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    chiudi();

    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002");
    apri(kCorsoAccorpato, kAccorpato);
    EXPECT_TRUE(nascosto("FrameSpese_R"));
    EXPECT_EQ(righe("SELECT * FROM Riconosciuti_Provvi"), QStringList{});
}

// "Riepilogo Percentuali" at riconosciuto only: the total the tab shows,
// split by the receipts database's shares; a total that is no number is
// told as the command's error.
TEST_F(Sez1_Consuntivo_PRiconosciutoTest, PercentageSummary) {
    costruisciRiconosciuto();
    apri(kCorso, kPrincipale);
    ASSERT_FALSE(nascosto("cmd_RiepilogoPercent"));
    ASSERT_TRUE(c("cmd_RiepilogoPercent")->isEnabled());
    dialogs.expectMessageContaining("Per l'attività selezionata l'importo totale riconosciuto è pari ad euro: 0\r\n")
        .withTitle("Riepilogo Percentuali importi Riconosciuti")
        .withIcon(kl::Icon::None);
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
    const QString testo = dialogs.shown().back().text;
    EXPECT_TRUE(testo.contains(" euro   pari al 0 %\r\nTot. costi indiretti:")) << testo.toStdString();
    EXPECT_TRUE(testo.endsWith(" euro   pari al 0 %\r\n")) << testo.toStdString();

    c<QLabel>("lblTot_E_R")->setText("non numerico");
    dialogs.expectMessageContaining("13");
    c<QPushButton>("cmd_RiepilogoPercent")->click();
    dialogs.verify();
}

// The auditor-phase path: the selector in riconosciuto mode opens the
// window on its tab, and its closing writes the certification state.
TEST_F(Sez1_Consuntivo_PRiconosciutoTest, TheSelectorOpensTheWindowAtRiconosciuto) {
    dossier.underDirective(61, "P");
    costruisciRiconosciuto();
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    g_CodDiret = 61;
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    QString titolo;
    int scheda = -1;
    QTimer::singleShot(0, [&] {
        Sez1_Consuntivo_P& w = Sez1_Consuntivo_P::instance();
        titolo = w.windowTitle();
        scheda = schede()->currentIndex();
        w.unload();
    });
    s.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(s.finestraSez1Scelta(), FinestraSez1::Sez1_Consuntivo_P);
    EXPECT_EQ(titolo, "Sez. 1 - Dati Riconosciuto Certificato");
    EXPECT_EQ(scheda, 2);
    EXPECT_EQ(s.lblRendicontato()->text(), "ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA");
}

}  // namespace sez1_p_test
