#include "Sez1ConsuntivoOLDFixture.h"

#include "consuntivo/windows/ImputaMv.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/FixtureDossier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace sez1_old_test {

using namespace kl::test::fixture;

// The principal course's closing declaration accrues by the approved
// totals (code 99) on the direct costs 2-1 (with its merged course's), the
// indirect costs 5-1 and the private contribution 17-1 (group 17 private,
// 2000 euro approved); group 10 is private in the table as delivered.
class Sez1_ConsuntivoOLDSpeseTest : public Sez1ConsuntivoOLDFixture {
protected:
    Sez1_ConsuntivoOLDSpeseTest() {
        dossier.addDeclaredPeriod(kCorso, 0, 99, 0, 5, 6);
        for (int gruppo : {2, 5, 17}) dossier.addDeclaredValue(kCorso, 0, 99, gruppo, 1, 1, 1);
    }
    void buildSez1() {
        Sez1ConsuntivoOLDFixture::buildSez1();
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, Concorre_Fonti) "
            "VALUES (10, 'Altro', 'ALTRO', 'N', 'S')");
        sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 0");
    }
    static QTableView* griglia() { return c<QTableView>("dbGridSpese_C"); }
    static QStringList maturato() {
        QStringList righe;
        auto* g = c<QTableWidget>("GrdMaturato");
        for (int r = 0; r < g->rowCount(); ++r) righe << g->item(r, 0)->text() + u'=' + g->item(r, 1)->text();
        return righe;
    }
    // Once the amount dialog is up: `azione` on it (which closes it).
    static void quandoImputa(std::function<void()> azione) {
        auto passo = std::make_shared<std::function<void()>>();
        *passo = [passo, azione] {
            if (!ImputaMv::isLoaded() || !ImputaMv::instance().isVisible()) {
                QTimer::singleShot(5, *passo);
                return;
            }
            azione();
            *passo = {};
        };
        QTimer::singleShot(0, *passo);
    }
    template <class T = QWidget>
    static T* d(const char* nome) {
        return ImputaMv::instance().control<T>(QString::fromLatin1(nome));
    }
};

// The maturato by macro-item with the closing declaration's private
// contribution computed (it was 0) and stored, group 10 taken out of the
// private contribution, the caption shown; the totals in lire from the
// euro total.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, MaturatoWithThePrivateContributionComputedAndStored) {
    buildSez1();
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    EXPECT_EQ(righe("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1001 AND Quadrimestre = 99"),
              QStringList{"2000"});
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|36000", "12|4000", "17|2000"}));
    EXPECT_EQ(righe("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
    EXPECT_EQ(maturato().size(), 3);
    EXPECT_TRUE(maturato().contains("Contr. privato=E. 2.000,00")) << maturato().join(u' ').toStdString();
    EXPECT_FALSE(c("lbl17")->isHidden());
    EXPECT_DOUBLE_EQ(w.totaleMaturatoEuro(), 42000);
    EXPECT_EQ(testo("lblTotSpese_PE"), "42.000,00");
    EXPECT_EQ(testo("lblTotSpese_P"), "81.323.340");
    EXPECT_TRUE(c("txtNumAllContPriv")->isHidden()) << "code 99 takes no trainee parameter";
    chiudi();

    // In lire each row is converted to the whole lira.
    g_Valuta = QStringLiteral("LIRE");
    apri(kCorso);
    EXPECT_TRUE(maturato().contains("Contr. privato=L. 3.872.540")) << maturato().join(u' ').toStdString();
}

// A failing rebuild (no closing totals row while the contribution is due)
// is told; under "DEBUG" the retry is offered and stopped: the grid stays
// empty, the totals zero, the maturato boxes empty.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, AFailingMaturatoRebuildIsToldAndItsRetryStopped) {
    buildSez1();
    sql("DELETE FROM Spese_Sostenute");
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    dialogs.expectMessageContaining("Errore in CaricaMacrovoci ").withTitle("ERRORE");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Cancel);
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    dialogs.verify();
    EXPECT_TRUE(maturato().isEmpty());
    EXPECT_EQ(w.totaleMaturatoEuro(), 0);
    EXPECT_EQ(testo("lblTotSpese_PE"), "0,00");
    EXPECT_EQ(testo("lblTotSpese_P"), "0");
    EXPECT_EQ(testo("txtTotAll_P"), "");
    EXPECT_EQ(testo("txtTotOre_P"), "");
}

// The amount of the selected row through the dialog: stored in the work
// copy, the grid back on the row, the totals and the changed mark
// following; without a row the dialog is not opened.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, AmountEntryThroughTheDialog) {
    buildSez1();
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    ASSERT_EQ(griglia()->model()->rowCount(), 3);
    EXPECT_TRUE(c("cmdIns_C")->isEnabled());
    griglia()->selectRow(1);
    QString etichetta;
    quandoImputa([&] {
        etichetta = d<QLabel>("lblSpesa")->text();
        d<QLineEdit>("txtTotE")->clear();
        QTest::keyClicks(d<QLineEdit>("txtTotE"), "10");
        d<QPushButton>("CmdConfer")->click();
    });
    c<QPushButton>("cmdIns_C")->click();
    EXPECT_EQ(g_Provenienza, "SEZ1_CONSUNTIVO_SPESE_M_OLD");
    EXPECT_TRUE(etichetta.startsWith("12 - 1 - ")) << etichetta.toStdString();
    EXPECT_EQ(righe("SELECT Totale_Spesa, Totale_Spesa_Euro FROM Consuntivi_Provvi WHERE Cod_Gruppo_M = 12"),
              QStringList{"19363|10"});
    EXPECT_EQ(griglia()->currentIndex().row(), 1);
    EXPECT_EQ(testo("lblTotSpese_CE"), "10,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "19.363");
    EXPECT_TRUE(w.datiModificati());

    griglia()->setCurrentIndex(QModelIndex());
    dialogs.expectMessage("Selezionare una riga dalla tabella delle spese a consuntivo.")
        .withTitle("Inserisci/Modifica");
    c<QPushButton>("cmdIns_C")->click();
}

// The automatic filling copies each macro group's maturato into every row;
// a group without maturato stops it with its message, the rows before it
// filled.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, AutomaticFillingFromTheMaturato) {
    buildSez1();
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    c<QPushButton>("cmdCompAut")->click();
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi_Provvi ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|36000", "12|4000", "17|2000"}));
    EXPECT_TRUE(w.datiModificati());

    sql("UPDATE Consuntivi_Provvi SET Totale_Spesa_Euro = Null, Totale_Spesa = Null");
    sql("DELETE FROM TblMaturati WHERE Cod_Gruppo_M = 12");
    dialogs.expectMessageContaining("Per il macrogruppo 12 non è stato trovato l'importo maturato")
        .withTitle("Compilazione automatica");
    c<QPushButton>("cmdCompAut")->click();
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi_Provvi ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|36000", "12|<null>", "17|<null>"}));
}

// Counting code 14: the trainee parameter shown with the stored number,
// written when left; at riconosciuto the private row is not typed.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, PrivateContributionTraineesAndThePrivateRow) {
    buildSez1();
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1001");
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 150");
    apri(kCorso);
    ASSERT_FALSE(c("txtNumAllContPriv")->isHidden());
    EXPECT_EQ(testo("txtNumAllContPriv"), "0");
    scriviEdEsci("txtNumAllContPriv", "8");
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, NumAllievi FROM Consuntivi_Provvi WHERE NumAllievi IS NOT NULL ORDER BY "
                    "Cod_Gruppo_M"),
              (QStringList{"11|8", "17|0"}));
    scriviEdEsci("txtNumAllContPriv", "");
    EXPECT_EQ(testo("txtNumAllContPriv"), "0");
    EXPECT_EQ(righe("SELECT NumAllievi FROM Consuntivi_Provvi WHERE Cod_Gruppo_M = 11"), QStringList{"8"});
    chiudi();

    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 20 WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    apri(kCorso);
    ASSERT_FALSE(c("txtNumAllContPrivRicon")->isHidden());
    auto* g = c<QTableView>("GridSpese_R");
    ASSERT_EQ(g->model()->rowCount(), 3);
    g->selectRow(2);
    dialogs
        .expectMessage(
            "Per la voce 'CONTR. PRIVATO'\r\nl'importo NON deve essere inserito manualmente\r\nma viene "
            "calcolato in modo automatico.\r\n(deve essere specificato il 'Parametro allievi per "
            "contributo privato').")
        .withTitle("CONTRIBUTO PRIVATO");
    c<QPushButton>("cmdIns_R")->click();
    EXPECT_FALSE(ImputaMv::isLoaded());

    // The recognised parameter left: the contribution computed by it (17-1
    // under code 14 told as an anomaly), 5 of 20 trainees of 2000 euro.
    dialogs.expectMessageContaining("Il codice conteggio del Contributo Privato per la spesa 17-1 non è corretto.")
        .withTitle("Anomalia nei dati del Corso");
    scriviEdEsci("txtNumAllContPrivRicon", "5");
    dialogs.verify();
    EXPECT_EQ(righe("SELECT Totale_Spesa_Euro, Totale_Spesa FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 17"),
              QStringList{"500|968135"});
}

// "Copia" at riconosciuto: every row but the private one takes its macro
// group's saved consuntivo amounts, the private row is then computed (code
// 99: the approved 2000 euro); a macro group never saved stops the copy
// with its message, the rows before it copied.
TEST_F(Sez1_ConsuntivoOLDSpeseTest, CopyFromTheSavedConsuntivo) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'S', ConteggioContrPrivato = 99 WHERE IdAttivita = 1001");
    for (const char* riga : {"11, 300, 580881", "12, 50, 96814", "17, 7, 13554"})
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Spesa_M, Cod_Gruppo_M, "
                           "Totale_Spesa_Euro, Totale_Spesa) VALUES (1001, 1001, 1, %1)")
                .arg(QLatin1String(riga)));
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    apri(kCorso);
    ASSERT_TRUE(c("cmdCopia_R")->isEnabled());
    c<QPushButton>("cmdCopia_R")->click();
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro, Totale_Spesa FROM Riconosciuti_Provvi ORDER BY "
                    "Cod_Gruppo_M"),
              (QStringList{"11|300|580881", "12|50|96814", "17|2000|3872540"}));
    EXPECT_EQ(testo("lblTot_E_R"), "350,00") << "the private contribution apart";
    chiudi();

    sql("DELETE FROM Consuntivi WHERE Cod_Gruppo_M = 12");
    apri(kCorso);
    dialogs
        .expectMessage(
            "Per il macrogruppo 12 non è presente un importo nel consuntivo salvato: la copia si è "
            "interrotta.\r\nGli importi delle macrovoci precedenti sono stati copiati.")
        .withTitle("Copia dal Consuntivo");
    c<QPushButton>("cmdCopia_R")->click();
    dialogs.verify();
    EXPECT_EQ(righe("SELECT Totale_Spesa_Euro FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 11"), QStringList{"300"});
    EXPECT_EQ(righe("SELECT Totale_Spesa_Euro FROM Riconosciuti_Provvi WHERE Cod_Gruppo_M = 12"),
              QStringList{"<null>"});
}

}  // namespace sez1_old_test
