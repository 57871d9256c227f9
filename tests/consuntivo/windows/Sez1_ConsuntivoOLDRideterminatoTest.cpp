// The tab "RICONOSCIUTO SPESE" of the older section-1 window: the values
// grid and its entry, the re-determined maturato with its total and the
// private contribution, and the confirmation's saves at riconosciuto.

#include "Sez1ConsuntivoOLDFixture.h"

#include "consuntivo/windows/ImputaCons.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/FixtureDossier.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace sez1_old_rideterminato_test {

using namespace kl::test::fixture;

// The principal course reported (580 hours at closing) and not yet
// certified, at riconosciuto. Its items accrue by hours at 1 euro an hour
// (code 13); the approved public total is 1000 (400 + 200 + 300 + 100), and
// the private contribution 17-1 (10 trainees, 300 euro) is the funding row,
// counted by code 15. The saved rideterminato: 2-1, 2-2, 4-1 and 5-1 with
// 380, 100, 15 and 5 hours (500 euro), and 12-1, an item with no approved
// row; a value of the closing period besides.
class Sez1_ConsuntivoOLDRideterminatoTest : public Sez1ConsuntivoOLDFixture {
protected:
    Sez1_ConsuntivoOLDRideterminatoTest() {
        dossier.addDeclaredPeriod(kCorso, 0, 99, 0, 5, 6);
        dossier.addDeclaredValue(kCorso, 0, 99, 2, 1, 15, 580);
    }
    void SetUp() override {
        buildSez1();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        g_RiapriConsuntivo = true;
        sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 500, RendAllM = 5, RendAllF = 6, Certificato = '', "
            "ConteggioContrPrivato = 15, RiconosciutoAutomatico = 'S', RideterPubbRicon = 7 WHERE IdAttivita = 1001");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 13");
        for (const char* importo :
             {"400 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1", "200 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2",
              "300 WHERE Cod_Gruppo IN (4, 17)", "100 WHERE Cod_Gruppo = 5"})
            sql(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Euro = 1, TotEuro = %1 AND IdAttivita = 1001")
                    .arg(QLatin1String(importo)));
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
        for (const char* riga : {"11, 1, 1000", "12, 1, 100", "17, 1, Null"})
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                               "Totale_Spesa_Euro) VALUES (1001, 1001, %1)")
                    .arg(QLatin1String(riga)));
        sql("INSERT INTO Riconosciuti (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
            "VALUES (1001, 1001, 11, 1, 1)");
        for (const char* riga : {"2, 1, 1, 380", "2, 2, 1, 100", "4, 1, 1, 15", "5, 1, 1, 5", "12, 1, 3, 4"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1001, 0, 60, %1)")
                    .arg(QLatin1String(riga)));
    }
    void TearDown() override {
        g_ModoSezione = QStringLiteral("CONSUNTIVO");
        g_Valuta = QStringLiteral("EURO");
    }
    // The window opened, its recognised hours typed beyond the closing
    // ones: the tab opens with the private amount shown.
    Sez1_ConsuntivoOLD& apriConScheda() {
        Sez1_ConsuntivoOLD& w = apri(kCorso);
        // Private once the closing maturato is shown.
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        dialogs.expectMessage(kSupera).withTitle("Riconosciuto Spese");
        scriviEdEsci("txtAllM_R", "5");
        scriviEdEsci("txtAllF_R", "6");
        scriviEdEsci("txtDurata_R", "581");
        scriviEdEsci("txtVA_R", "4");
        dialogs.verify();
        return w;
    }
    static QTabWidget* schede() { return c<QTabWidget>("SSTab1"); }
    static QTableView* valori() { return c<QTableView>("dbGridSpese_60"); }
    static QTableWidget* maturato() { return c<QTableWidget>("GrdMaturatoQR"); }
    // The rows of the maturato grid, the heading row first ("|" between
    // cells).
    static QStringList righeMaturato() {
        QStringList r;
        QStringList intestazioni;
        for (int colonna = 0; colonna < maturato()->columnCount(); ++colonna) {
            const QTableWidgetItem* cella = maturato()->horizontalHeaderItem(colonna);
            intestazioni << (cella ? cella->text() : QString());
        }
        r << intestazioni.join(u'|');
        for (int riga = 0; riga < maturato()->rowCount(); ++riga) {
            QStringList celle;
            for (int colonna = 0; colonna < maturato()->columnCount(); ++colonna)
                celle << (maturato()->item(riga, colonna) ? maturato()->item(riga, colonna)->text() : QString());
            r << celle.join(u'|');
        }
        return r;
    }
    // The grid's item (group-item) of each row, and the current one.
    static QStringList vociValori() {
        QStringList r;
        const QAbstractItemModel* m = valori()->model();
        for (int riga = 0; riga < m->rowCount(); ++riga)
            r << m->index(riga, 11).data().toString() + u'-' + m->index(riga, 13).data().toString();
        return r;
    }
    static QStringList copiaLavoro() {
        return righe(
            "SELECT Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore_Provvi ORDER BY Cod_Gruppo, "
            "Cod_Spesa");
    }
    // What the confirmation writes, as stored.
    static QStringList salvati() {
        QStringList r = righe(
            "SELECT RiconOre, RiconAllM, RiconAllF, RiconVA, Certificato, RiconosciutoAutomatico, "
            "AllieviRendicontabili, CausaleSoppressione, RideterPubbRicon FROM Corsi WHERE IdAttivita = 1001");
        r << QStringLiteral("Riconosciuti")
          << righe(
                 "SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = 1001 ORDER BY "
                 "Cod_Gruppo_M");
        r << QStringLiteral("Val_Att_e_Ore")
          << righe(
                 "SELECT Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita = "
                 "1001 ORDER BY Quadrimestre, Cod_Gruppo, Cod_Spesa");
        return r << QStringLiteral("TblMaturati") << righe("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = 1001");
    }
};

// The values grid from the work copy (every saved item, the hours before
// the value); choosing the tab re-determines the maturato of the approved
// public items with its total and the private contribution (500 / 1000 x
// 300, the private group left out); a missing value empties the grid's cells and the total; in lire
// the parameter and the maturato are in lire, the total stays in euro; a
// closed tab computes nothing.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, TheGridAndTotalsOfTheTab) {
    Sez1_ConsuntivoOLD& w = apriConScheda();
    ASSERT_TRUE(w.schedaAbilitata(3));
    EXPECT_TRUE(abilitato("cmdIns_60"));
    EXPECT_FALSE(c("txtImpPrivRideterm60")->isHidden());
    EXPECT_EQ(vociValori(), (QStringList{"2-1", "2-2", "4-1", "5-1", "12-1"}));
    EXPECT_EQ(valori()->currentIndex().row(), 0);
    for (int colonna = 0; colonna < 17; ++colonna)
        EXPECT_EQ(valori()->isColumnHidden(colonna), colonna < 11 || colonna == 12) << colonna;
    for (int colonna : {11, 13, 14})
        EXPECT_EQ(valori()->model()->headerData(colonna, Qt::Horizontal).toString().trimmed(), "") << colonna;
    EXPECT_EQ(valori()->model()->headerData(16, Qt::Horizontal).toString(), "Ore");
    EXPECT_EQ(valori()->model()->headerData(15, Qt::Horizontal).toString(), "V.A.");
    const QHeaderView* testata = valori()->horizontalHeader();
    EXPECT_LT(testata->visualIndex(16), testata->visualIndex(15)) << "the hours before the value";
    EXPECT_EQ(testo("lblTot_E_R_60"), "") << "nothing computed at the loading";

    schede()->setCurrentIndex(3);
    const QStringList euro{"|||Param. Spesa|Ore|V.A.|Maturato Rideterminato", "2|1|Docenti|E. 1,00000|380|1|E. 380,00",
                           "2|2|Tutor|E. 1,00000|100|1|E. 100,00", "4|1|Ind. allievi|E. 1,00000|15|1|E. 15,00",
                           "5|1|CIF|E. 1,00000|5|1|E. 5,00"};
    EXPECT_EQ(righeMaturato(), euro);
    EXPECT_EQ(testo("lblTot_E_R_60"), "500,00");
    EXPECT_DOUBLE_EQ(kl::CDbl(w.totaleRideterminatoEuro()), 500);
    EXPECT_EQ(testo("txtImpPrivRideterm60"), "150,00");

    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = Null WHERE Cod_Gruppo = 12");
    w.AggiornaMaturatoQR();
    EXPECT_EQ(righeMaturato(), (QStringList(5, "||||||"))) << "headings too; the rows stay";
    EXPECT_EQ(testo("lblTot_E_R_60"), "");
    EXPECT_TRUE(w.totaleRideterminatoEuro().isNull());
    EXPECT_EQ(testo("txtImpPrivRideterm60"), "150,00") << "the private amount keeps its text";

    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 3 WHERE Cod_Gruppo = 12");
    g_Valuta = QStringLiteral("LIRE");
    schede()->setCurrentIndex(2);
    schede()->setCurrentIndex(3);
    // The parameter in lire: 60 euro.
    EXPECT_EQ(righeMaturato().value(1), "2|1|Docenti|L. 116.176|380|1|L. 735.783");
    EXPECT_EQ(testo("lblTot_E_R_60"), "500,00");

    // A closed tab: neither the tab change nor the refresh computes.
    g_Valuta = QStringLiteral("EURO");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 0");
    w.abilitaScheda(3, false);
    w.AggiornaMaturatoQR();
    w.SSTab1_Click();
    EXPECT_EQ(testo("lblTot_E_R_60"), "500,00");
}

// A failure of the load is told with the load's name and ends it: the
// rows added stay and the private amount keeps its text; in the "DEBUG"
// run mode the load is offered again. Item 17-1 counted by trainees
// (code 14) ends the program when the tab is chosen.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, TheLoadsFailuresAndTheStopOnTheCountingCode) {
    Sez1_ConsuntivoOLD& w = apriConScheda();
    c<QLineEdit>("txtImpPrivRideterm60")->setText(QStringLiteral("prima"));
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE Cod_Gruppo <> 17");
    const QString errore = QStringLiteral("Maturato Rideterminato (CaricaMaturatoQR) - 11 - Divisione per zero");
    dialogs.expectMessage(errore).withTitle("Contattare il V.M.T.").withIcon(kl::Icon::Critical);
    schede()->setCurrentIndex(3);
    dialogs.verify();
    EXPECT_EQ(maturato()->rowCount(), 4);
    EXPECT_EQ(testo("txtImpPrivRideterm60"), "prima");

    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage(errore);
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    dialogs.expectMessage(errore);
    dialogs.expectMessage("RESUME").answer(kl::Answer::Cancel);
    w.AggiornaMaturatoQR();
    dialogs.verify();
    EXPECT_EQ(maturato()->rowCount(), 4) << "laid out again at each attempt";
    g_ModoEsecuzione.clear();

    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    c<QLineEdit>("txtNumAllContPrivRicon")->setText(QStringLiteral("5"));
    dialogs
        .expectMessage(
            "Per l'attività selezionata il codice conteggio contributo privato è errato.\r\nNon è possibile "
            "proseguire nell'utilizzo dell'applicativo.")
        .withTitle("Parametri errati nel codice conteggio contributo privato.");
    schede()->setCurrentIndex(2);
    schede()->setCurrentIndex(3);
    dialogs.verify();
    EXPECT_TRUE(kl::programEnded());
}

// The entry: an empty grid is refused; "CONFERMA" writes the values, puts
// the grid back on the edited item and re-determines the maturato;
// "ANNULLA" changes nothing. The window's activation does nothing while
// the entry's tag stands.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, TheEntryThroughTheDialog) {
    Sez1_ConsuntivoOLD& w = apriConScheda();
    auto* ins = c<QPushButton>("cmdIns_60");
    valori()->setCurrentIndex(valori()->model()->index(1, 14));
    whenModal([] {
        ImputaCons& d = ImputaCons::instance();
        d.control<QLineEdit>(QStringLiteral("txtValAtt"))->setText(QStringLiteral("2"));
        d.control<QLineEdit>(QStringLiteral("txtOre"))->setText(QStringLiteral("150"));
        d.control<QPushButton>(QStringLiteral("CmdConfer"))->click();
        if (ImputaCons::isLoaded()) d.unload();
    });
    ins->click();
    EXPECT_EQ(g_conferma, "CONFERMA");
    EXPECT_EQ(g_Provenienza, "RICONOSCIUTORIDETERMINATO");
    EXPECT_EQ(copiaLavoro().value(1), "2|2|2|150");
    EXPECT_EQ(valori()->currentIndex().row(), 1) << "back on the edited item";
    EXPECT_EQ(valori()->model()->index(1, 15).data().toString(), "2") << "the grid read again";
    EXPECT_EQ(righeMaturato().value(2), "2|2|Tutor|E. 1,00000|150|2|E. 150,00");
    EXPECT_EQ(testo("lblTot_E_R_60"), "550,00");

    valori()->setCurrentIndex(valori()->model()->index(3, 14));
    whenModal([this] {
        ImputaCons& d = ImputaCons::instance();
        d.control<QLineEdit>(QStringLiteral("txtOre"))->setText(QStringLiteral("999"));
        dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
        d.control<QPushButton>(QStringLiteral("CmdAnnul"))->click();
        if (ImputaCons::isLoaded()) d.unload();
    });
    ins->click();
    dialogs.verify();
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(copiaLavoro().value(3), "5|1|1|5");
    EXPECT_EQ(valori()->currentIndex().row(), 3);
    EXPECT_EQ(testo("lblTot_E_R_60"), "550,00");

    sql("DELETE * FROM Val_Att_e_Ore_Provvi");
    w.CaricaGrigliaRideterminato();
    dialogs.expectMessage("Selezionare una riga dalla tabella.")
        .withTitle("Inserisci/Modifica")
        .withIcon(kl::Icon::Critical);
    ins->click();
    dialogs.verify();
    EXPECT_FALSE(ImputaCons::isLoaded());
}

// The confirmation's saves: a reported principal course with the tab
// open stores its recognised figures, certified and no longer automatic,
// its recognised rows and the work copy's period-60 rows with the total;
// with the tab closed the period's rows go and the total is emptied; a
// withdrawn course with the tab open and no total keeps no recognised
// figures, rows nor maturato, and stores no total.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, TheSavesOfTheConfirmation) {
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 5)");
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (108, 'Ritirata')");
    Sez1_ConsuntivoOLD& w = apriConScheda();
    const QStringList maturati = righe("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = 1001");
    ASSERT_NE(maturati, QStringList{"0"});
    schede()->setCurrentIndex(3);
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 490 WHERE Cod_Gruppo_M = 11");
    w.SalvaConfermaRiconosciuto();
    const QStringList periodo60{"60|2|1|1|380", "60|2|2|1|100", "60|4|1|1|15", "60|5|1|1|5", "60|12|1|3|4"};
    QStringList atteso{"581|5|6|4|S|N|0|<null>|500"};
    atteso << "Riconosciuti"
           << righe(
                  "SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti_Provvi ORDER BY "
                  "Cod_Gruppo_M");
    atteso << "Val_Att_e_Ore" << periodo60 << "99|2|1|15|580"
           << "TblMaturati" << maturati;
    EXPECT_EQ(salvati(), atteso);
    EXPECT_TRUE(atteso.contains("11|490"));

    w.abilitaScheda(3, false);
    w.SalvaConfermaRiconosciuto();
    EXPECT_EQ(salvati().first(), "581|5|6|4|S|N|0|<null>|<null>");
    EXPECT_EQ(righe("SELECT Count(*) FROM Val_Att_e_Ore WHERE Quadrimestre = 60"), QStringList{"0"});
    EXPECT_EQ(righe("SELECT DISTINCT Val_Att & '|' & Ore FROM Val_Att_e_Ore_Provvi"), QStringList{"|"});

    sql("UPDATE Corsi SET RiconosciutoAutomatico = 'S' WHERE IdAttivita = 1001");
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    c<QComboBox>("cmbCausaleSoppr")
        ->setCurrentIndex(c<QComboBox>("cmbCausaleSoppr")->findText("108", Qt::MatchStartsWith));
    for (auto [nome, valore] :
         {std::pair{"txtDataSopprGG", "10"}, {"txtDataSopprMM", "03"}, {"txtDataSopprAA", "2009"}})
        c<QLineEdit>(nome)->setText(QString::fromLatin1(valore));
    w.abilitaScheda(3, true);
    w.AggiornaMaturatoQR();
    ASSERT_TRUE(w.totaleRideterminatoEuro().isNull());
    w.SalvaConfermaRiconosciuto();
    EXPECT_EQ(salvati(), (QStringList{"<null>|<null>|<null>|<null>|S|S|0|108|<null>", "Riconosciuti", "Val_Att_e_Ore",
                                      "99|2|1|15|580", "TblMaturati", "0"}));
    EXPECT_EQ(righe("SELECT DataSoppressione FROM Corsi WHERE IdAttivita = 1001"), QStringList{"10/03/2009"});
}

// A save failing half-way (the period-60 rows refused) leaves the course
// row, the recognised rows and the period's rows as stored, and the
// window's course record as stored too.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, ASaveFailingHalfWayKeepsEverything) {
    Sez1_ConsuntivoOLD& w = apriConScheda();
    schede()->setCurrentIndex(3);
    const QStringList prima = salvati();
    {
        kl::db::StatementFailure guasto("INSERT INTO Val_Att_e_Ore SELECT", 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(w.SalvaConfermaRiconosciuto(), kl::AppError);
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(salvati(), prima);
    EXPECT_EQ(kl::CStr(w.corso()->field("Certificato")), "") << "the record as stored";
    w.SalvaConfermaRiconosciuto();
    EXPECT_EQ(salvati().first(), "581|5|6|4|S|N|0|<null>|500");
}

// "Conferma" refreshes the rideterminato, checks and saves the three
// together: one failing half-way (the period-60 rows refused) is told
// once and leaves the course row, the recognised rows and the period's
// rows as stored, the window open on its record as stored; once the
// failure is gone the same confirmation saves and closes the window.
TEST_F(Sez1_ConsuntivoOLDRideterminatoTest, TheConfirmationSavesTogetherOrNotAtAll) {
    Sez1_ConsuntivoOLD& w = apriConScheda();
    // Within the approval, for the checks.
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = 10 WHERE Cod_Gruppo = 5");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 200 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    const QStringList prima = salvati();
    auto* conferma = c<QPushButton>("CmdConfer");
    ASSERT_TRUE(conferma->isEnabled());
    {
        kl::db::StatementFailure guasto("INSERT INTO Val_Att_e_Ore SELECT", 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("Risorse di sistema esaurite").withIcon(kl::Icon::Critical);
        conferma->click();
        dialogs.verify();
        EXPECT_TRUE(guasto.fired());
    }
    ASSERT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(salvati(), prima);
    EXPECT_EQ(kl::CStr(w.corso()->field("Certificato")), "") << "the record as stored";
    EXPECT_EQ(testo("lblTot_E_R_60"), "320,00") << "refreshed by the confirmation";
    EXPECT_TRUE(g_RiapriConsuntivo);

    conferma->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(salvati().first(), "581|5|6|4|S|N|0|<null>|320");
    EXPECT_EQ(righe("SELECT Ore FROM Val_Att_e_Ore WHERE Quadrimestre = 60 AND Cod_Gruppo = 2 AND Cod_Spesa = 1"),
              QStringList{"200"});
}

}  // namespace sez1_old_rideterminato_test
