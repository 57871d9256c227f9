#include "Sez1ConsuntivoPFixture.h"

#include "calc/PartialMaturati.h"
#include "consuntivo/windows/ConsuntivoWindows.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "platform/base/VbFormat.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "support/PrintDoneMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <optional>

namespace sez1_p_test {

using namespace kl::test::fixture;

class Sez1_Consuntivo_PTest : public Sez1ConsuntivoPFixture {};

TEST_F(Sez1_Consuntivo_PTest, LayoutHeaderAndApprovedBudget) {
    costruisci();
    sql("UPDATE Corsi SET OreTeoria = 1200, OrePratica = 50, OreStage = Null WHERE IdAttivita = 1001");
    Sez1_Consuntivo_P& w = apri(kCorso, kPrincipale);
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati di Consuntivo");
    EXPECT_EQ(w.helpContext(), 20700);
    EXPECT_FALSE(schede()->isTabVisible(2));
    EXPECT_FALSE(schede()->isTabEnabled(2));
    EXPECT_TRUE(nascosto("cmd_RiepilogoPercent"));
    EXPECT_TRUE(nascosto("txtAllRendicontabili"));
    EXPECT_EQ(testo("lblDirettiva"), "60 - 2009");
    EXPECT_EQ(testo("lblNumPratica"), kNumPratica);
    EXPECT_EQ(testo("lblProgrConvenzione"), "1");
    EXPECT_TRUE(nascosto("lblIdOperazione"));
    // End date from the course row, open to typing.
    EXPECT_EQ(testo("txtDataFineGG") + "/" + testo("txtDataFineMM") + "/" + testo("txtDataFineAA"), "31/07/2009");
    EXPECT_TRUE(c("txtDataFineGG")->isEnabled());
    EXPECT_TRUE(nascosto("lblFineCorso"));
    EXPECT_EQ(testo("lblDataInizio"), "02/02/2009");
    // Planned hours on both tabs, a Null part as 0, the totals following.
    EXPECT_EQ(testo("txtTotOreT_P"), "1.200");
    EXPECT_EQ(testo("txtTotOreS_P"), "0");
    EXPECT_EQ(testo("txtTotOre_P"), "1.250");
    EXPECT_EQ(testo("txtTotOreT_C"), "1.200");
    EXPECT_EQ(testo("txtTotOre_C"), "1.250");
    EXPECT_EQ(testo("txtTotAll_P"), "15");
    EXPECT_NE(nascosto("txtVA_P"), nascosto("lblVADiverso"));
    // The budget by macro-item, in euro, with its totals.
    QTableWidget* griglia = c<QTableWidget>("GrdMaturato");
    EXPECT_EQ(griglia->horizontalHeaderItem(1)->text(), "Totale Preventivo");
    ASSERT_GT(griglia->rowCount(), 0);
    double totale = 0;
    for (const QString& r : righe("SELECT Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001")) totale += r.toDouble();
    EXPECT_DOUBLE_EQ(Sez1_Consuntivo_P::variabili().TotalePreventivo, totale);
    EXPECT_EQ(griglia->rowCount(), righe("SELECT Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001").size());
    EXPECT_TRUE(griglia->item(0, 1)->text().startsWith("E. "));
    EXPECT_EQ(testo("lblTotSpese_PE"), kl::Format(kl::Variant(totale), "###,###,##0.00"));
    EXPECT_FALSE(modificati()) << "what the loading wrote is no change";
    chiudi();

    // The end of course communicated: the date locked; lire amounts.
    sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1001");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 0 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 1000 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND "
        "Cod_Spesa = 1");
    g_Valuta = "LIRE";
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("txtDataFineAA")->isEnabled());
    EXPECT_FALSE(nascosto("lblFineCorso"));
    QStringList celle;
    for (int r = 0; r < c<QTableWidget>("GrdMaturato")->rowCount(); ++r)
        celle << c<QTableWidget>("GrdMaturato")->item(r, 1)->text();
    EXPECT_TRUE(celle.contains("L. 1.936.270")) << celle.join(", ").toStdString();
    EXPECT_FALSE(c<QTableView>("dbGridSpese_C")->isColumnHidden(9));
    EXPECT_TRUE(c<QTableView>("dbGridSpese_C")->isColumnHidden(10));
}

// The course's budget rows that a print of the current forms leaves in the
// work table are not added in: the window shows the budget once.
TEST_F(Sez1_Consuntivo_PTest, TheBudgetOnceWhateverAPrintLeftInTheWorkTable) {
    costruisci();
    apri(kCorso, kPrincipale);
    const double preventivo = Sez1_Consuntivo_P::variabili().TotalePreventivo;
    const QString totale = testo("lblTotSpese_PE");
    chiudi();
    ASSERT_GT(preventivo, 0);
    g_IdAttivita = kCorso;
    ASSERT_TRUE(CaricaPreventiviParziali());
    apri(kCorso, kPrincipale);
    EXPECT_DOUBLE_EQ(Sez1_Consuntivo_P::variabili().TotalePreventivo, preventivo);
    EXPECT_EQ(testo("lblTotSpese_PE"), totale);
}

// The kind from the course row, and whether the activity started (or is
// suppressed for a cause of the window), on its own row or, for a merged
// course and an intervention started and free, on its principal or parent.
TEST_F(Sez1_Consuntivo_PTest, KindAndStartedFlag) {
    costruisci();
    // Decided withdrawals: no notice, whatever the flag.
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    const std::optional<int> nullo;
    const struct {
        int id;
        const char* selettore;
        const char* struttura;
        std::optional<int> proprio;
        const char* causa;
        std::optional<int> riferimento;
        const char* causaRiferimento;
        const char* tipologia;
        bool avviata;
    } casi[] = {
        {kCorso, "CORSO PRINCIPALE", "N", 30, nullptr, nullo, nullptr, "CORSO PRINCIPALE", true},
        {kCorso, "CORSO PRINCIPALE", "N", 29, nullptr, nullo, nullptr, "CORSO PRINCIPALE", false},
        {kCorso, "CORSO PRINCIPALE", "N", 40, "110", nullo, nullptr, "CORSO PRINCIPALE", true},
        {kCorso, "CORSO PRINCIPALE", "N", 40, "109", nullo, nullptr, "CORSO PRINCIPALE", false},
        {kCorso, "CORSO PRINCIPALE", "N", nullo, nullptr, nullo, nullptr, "CORSO PRINCIPALE", false},
        {kCorsoAccorpato, "CORSO PRINCIPALE", "N", 40, nullptr, 29, nullptr, "CORSO ACCORPATO", false},
        {kCorsoAccorpato, "CORSO PRINCIPALE", "N", 40, nullptr, 30, "108", "CORSO ACCORPATO", true},
        {kCorsoAccorpato, "CORSO ACCORPATO", "N", 30, "110", 0, nullptr, "CORSO ACCORPATO", true},
        {kCorsoAccorpato, "CORSO ACCORPATO", "S", 30, nullptr, 30, nullptr, "CORSO DI PROGETTO", true},
        {kIntervento, "CORSO PRINCIPALE", "N", 21, nullptr, 30, nullptr, "INTERVENTO HANDICAP", true},
        {kIntervento, "INTERVENTO HANDICAP", "N", 21, nullptr, 29, nullptr, "INTERVENTO HANDICAP", false},
        {kIntervento, "INTERVENTO HANDICAP", "N", 20, "113", 30, nullptr, "INTERVENTO HANDICAP", false},
        {kIntervento, "INTERVENTO HANDICAP", "N", 21, "113", 0, nullptr, "INTERVENTO HANDICAP", true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(k.id)
                         .arg(QLatin1String(k.tipologia))
                         .arg(k.proprio.value_or(-1))
                         .toStdString());
        g_StrutturaProgetto = QString::fromLatin1(k.struttura);
        stato(kCorso, k.riferimento, k.causaRiferimento);
        stato(k.id, k.proprio, k.causa);
        apri(k.id, QString::fromLatin1(k.selettore));
        EXPECT_EQ(g_TipologiaCorso, QString::fromLatin1(k.tipologia));
        EXPECT_EQ(Sez1_Consuntivo_P::variabili().AttivitaAvviata, k.avviata);
        // A started activity may be taken back into the report.
        EXPECT_EQ(c("Picture1")->isEnabled(), k.avviata);
        chiudi();
    }
    // An activity of no known kind keeps the selector's kind and never
    // counts as started, whatever an earlier opening decided.
    g_StrutturaProgetto = "N";
    stato(kCorso, 30, nullptr);
    apri(kCorso, kPrincipale);
    ASSERT_TRUE(Sez1_Consuntivo_P::variabili().AttivitaAvviata);
    chiudi();
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    apri(kCorso, "PROGETTO");
    EXPECT_EQ(g_TipologiaCorso, "PROGETTO");
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().AttivitaAvviata);
}

TEST_F(Sez1_Consuntivo_PTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    costruisci();
    g_StrutturaProgetto = "X";
    dialogs
        .expectMessage(
            "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500");
    EXPECT_THROW(apri(kCorsoAccorpato, kAccorpato), kl::ProgramEnded);
    dialogs.verify();
    g_StrutturaProgetto = "N";
}

// Not started: the notice when undecided, withdrawn for good, nothing loaded.
TEST_F(Sez1_Consuntivo_PTest, AnActivityThatDidNotStartIsWithdrawn) {
    costruisci();
    stato(kCorso, 18, nullptr);
    dialogs.expectMessage(kNonIniziata).withTitle("Sez.1 - Consuntivo").withIcon(kl::Icon::Information);
    apri(kCorso, kPrincipale);
    dialogs.verify();
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_FALSE(c("Picture1")->isEnabled());
    EXPECT_EQ(testo("lblNonRendicontato"), "STATO AVANZAMENTO: Approvata");
    EXPECT_FALSE(nascosto("lblNonRendicontato"));
    EXPECT_TRUE(nascosto("cmbCausaleSoppr"));
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    EXPECT_FALSE(schede()->isTabEnabled(1));
    EXPECT_EQ(c<QTableWidget>("GrdMaturato")->rowCount(), 0) << "no header loaded";
    EXPECT_EQ(righe("SELECT * FROM Consuntivi_Provvi"), QStringList{});
    chiudi();

    // Suppressed for a cause of its own, already withdrawn: no notice.
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1001");
    stato(kCorso, 40, "109");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("lblNonRendicontato"), "CAUSALE SOPPRESSIONE: Altro");
}

// What the loading fills by the report state of a principal course.
TEST_F(Sez1_Consuntivo_PTest, LoadingByReportState) {
    costruisci();
    sql("UPDATE Corsi SET OreTeoria = 100, OrePratica = 50, OreStage = 10, RendOreTeoria = 90, RendOrePratica = 40, "
        "RendOreStage = Null, RendAllM = 3, RendAllF = Null, RendVA = 7 WHERE IdAttivita = 1001");
    // Undecided, nothing saved but a male count: the planned hours proposed,
    // a new work copy from the budget's macro-items without amounts.
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtTotOreT_C") + "|" + testo("txtTotOreP_C") + "|" + testo("txtTotOreS_C"), "100|50|10");
    EXPECT_EQ(testo("txtMaschi_C"), "");
    // Emptying an empty box changes nothing: the total was never written.
    EXPECT_EQ(testo("txtTotAll_C"), "");
    EXPECT_FALSE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    const QStringList nuove = righe("SELECT IdAttivita, IdCorsoPrincipale, Totale_Spesa_Euro FROM Consuntivi_Provvi");
    EXPECT_EQ(nuove.size(), righe("SELECT * FROM QryMacrovoci WHERE IdAttivita = 1001").size());
    ASSERT_FALSE(nuove.isEmpty());
    EXPECT_EQ(nuove.first(), "1001|1001|<null>");
    EXPECT_EQ(testo("lblTotSpese_CE"), "0,00");
    EXPECT_EQ(schede()->currentIndex(), 0);
    chiudi();
    EXPECT_EQ(righe("SELECT * FROM Consuntivi_Provvi"), QStringList{}) << "emptied on closing";

    // Both counts saved: the stored figures replace the proposed ones.
    sql("UPDATE Corsi SET RendAllF = 2 WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtTotOreT_C") + "|" + testo("txtTotOreS_C") + "|" + testo("txtTotOre_C"), "90||130");
    EXPECT_EQ(testo("txtTotAll_C"), "5");
    EXPECT_EQ(testo("txtVA_C"), "7");
    EXPECT_TRUE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    chiudi();

    // Reported: the saved statement copied; the totals count the groups
    // that enter the computation only.
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 2");
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'N' WHERE Cod_Gruppo = 5");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 2, 0, 1001, 1000)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 5, 0, 1001, 50)");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi_Provvi ORDER BY Cod_Gruppo_M"),
              (QStringList{"2|1000", "5|50"}));
    EXPECT_EQ(testo("lblTotSpese_CE"), "1.000,00");
    EXPECT_EQ(testo("lblTotSpese_C"), "1.936.270");
    EXPECT_TRUE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    chiudi();

    // Withdrawn with its cause and date.
    sql("UPDATE Corsi SET Rendicontato = 'N', CausaleSoppressione = '110', DataSoppressione = #03/15/2009# "
        "WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_EQ(c<QComboBox>("cmbCausaleSoppr")->currentText(), "110   Interruzione");
    EXPECT_EQ(testo("txtDataSopprGG") + "/" + testo("txtDataSopprMM") + "/" + testo("txtDataSopprAA"), "15/03/2009");
    EXPECT_FALSE(nascosto("cmbCausaleSoppr"));
    EXPECT_TRUE(nascosto("lblNonRendicontato"));
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().DatiCancellabili);
    chiudi();

    // Withdrawn without a cause the list knows, nor a date: shown empty.
    sql("UPDATE Corsi SET CausaleSoppressione = '777', DataSoppressione = Null WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(c<QComboBox>("cmbCausaleSoppr")->currentIndex(), 0);
    EXPECT_EQ(testo("txtDataSopprGG") + testo("txtDataSopprMM") + testo("txtDataSopprAA"), "");
}

// The intervention's hours are never loaded; the merged course has no
// spending; the skipped hour copy; the final-report row required.
TEST_F(Sez1_Consuntivo_PTest, LoadingByKindGroup) {
    costruisci();
    apri(kIntervento, kHandicap);
    for (const char* ora : {"txtTotOreT_C", "txtTotOreP_C", "txtTotOreS_C", "txtTotOre_C"}) {
        EXPECT_FALSE(c(ora)->isEnabled()) << ora;
        EXPECT_EQ(testo(ora), "") << ora;
    }
    // The header leaves the dates empty, but the withdrawal's reset shows
    // those of the course row, as for every kind.
    EXPECT_EQ(testo("txtDataFineGG") + "|" + testo("lblDataInizio"), "31|02/02/2009");
    chiudi();

    apri(kCorsoAccorpato, kAccorpato);
    for (const char* cornice : {"Frame11", "Frame5", "frVA_C", "Frame7"}) EXPECT_TRUE(nascosto(cornice)) << cornice;
    EXPECT_EQ(righe("SELECT * FROM Consuntivi_Provvi"), QStringList{});
    chiudi();

    g_SaltaCopiaOre = true;
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtTotOreT_C") + testo("txtTotOre_C"), "");
    EXPECT_FALSE(g_SaltaCopiaOre);
    chiudi();

    // Without its final-report row an undecided course stops the program,
    // unless the window was reopened by itself.
    sql("DELETE * FROM Rendiconti");
    g_RiaperturaAutomatica = true;
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(Sez1_Consuntivo_P::variabili().RiaperturaAutomatica);
    chiudi();
    g_RiaperturaAutomatica = false;
    dialogs
        .expectMessage(
            "ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Impostazione Criteri di Rendiconto")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(apri(kCorso, kPrincipale), kl::ProgramEnded);
    dialogs.verify();
}

// Transmitted: told once, read-only on the mode's tab; "Esci" closes
// without a question. The frozen dossier locks silently.
TEST_F(Sez1_Consuntivo_PTest, ReadOnlyStates) {
    costruisci();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    dialogs
        .expectMessage(
            "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà "
            "pertanto possibile apportare alcuna modifica alla situazione di rendiconto già "
            "dichiarata/certificata")
        .withTitle("Rendiconto già trasmesso")
        .withIcon(kl::Icon::Information);
    apri(kCorso, kPrincipale);
    dialogs.verify();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    for (const char* nome : {"txtDataFineGG", "txtTotOreT_C", "txtTotOre_C", "chkNonRendicontato", "cmbCausaleSoppr",
                             "txtDataSopprAA", "txtMaschi_C", "txtFemmine_C", "txtVA_C", "CmdConfer"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_TRUE(c("cmdAiuto")->isEnabled());
    EXPECT_TRUE(c("CmdSTdettaglioAtt18")->isEnabled());
    EXPECT_EQ(schede()->currentIndex(), 0);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());

    sql("UPDATE Corsi SET RendicontoTrasmesso = False, Rendicontato = 'S'");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    g_ConsuntivoStampato = true;
    apri(kCorso, kPrincipale);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    EXPECT_FALSE(c("txtMaschi_C")->isEnabled());
    chiudi();
    g_ConsuntivoStampato = false;
    apri(kCorso, kPrincipale);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    EXPECT_TRUE(c("txtMaschi_C")->isEnabled());
}

// "Annulla" asks; No keeps the window and its work copy.
TEST_F(Sez1_Consuntivo_PTest, CancellingAsksFirst) {
    costruisci();
    apri(kCorso, kPrincipale);
    const QStringList copia = righe("SELECT * FROM Consuntivi_Provvi");
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati di Consuntivo")
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT * FROM Consuntivi_Provvi"), copia);
    g_RiapriConsuntivo = true;
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
}

// The selector's state line by the course's state when the window closes,
// and the work tables emptied whatever the way out.
TEST_F(Sez1_Consuntivo_PTest, ClosingWritesTheSelectorsStateLine) {
    costruisci();
    const struct {
        const char* modo;
        const char* campo;
        const char* valore;
        const char* testo;
        QColor colore;
    } casi[] = {
        {"CONSUNTIVO", "Rendicontato", "''", "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA",
         QColor(255, 0, 0)},
        {"CONSUNTIVO", "Rendicontato", "'N'", "ATTIVITA' FORMATIVA RITIRATA DALL'OPERATORE IN FASE DI RENDICONTO",
         QColor(255, 128, 0)},
        {"CONSUNTIVO", "Rendicontato", "'S'", "ATTIVITA' FORMATIVA RENDICONTATA", QColor(0, 128, 0)},
        {"CONSUNTIVO", "Rendicontato", "'X'", "SITUAZIONE DI RENDICONTO NON RILEVABILE", QColor(255, 128, 0)},
        {"RICONOSCIUTO", "Certificato", "''", "ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA", QColor(255, 0, 0)},
        {"RICONOSCIUTO", "Certificato", "'S'", "ATTIVITA' FORMATIVA CERTIFICATA", QColor(0, 128, 0)},
        {"RICONOSCIUTO", "Certificato", "'N'", "SITUAZIONE DI CERTIFICAZIONE NON RILEVABILE", QColor(255, 128, 0)},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.testo);
        g_ModoSezione = QString::fromLatin1(k.modo);
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita = 1001"));
        sql(
            QStringLiteral("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, "
                           "Cod_Spesa_M, Tot_Spesa) VALUES (1003, 1, 1, 1, 0, 5)"));
        apri(kCorso, kPrincipale);
        // Another statement writes the row the window holds.
        sql(QStringLiteral("UPDATE Corsi SET %1 = %2 WHERE IdAttivita = 1001")
                .arg(QLatin1String(k.campo), QLatin1String(k.valore)));
        chiudi();
        QLabel* stato = Sez1_SelCorso::instance().lblRendicontato();
        EXPECT_EQ(stato->text(), QString::fromLatin1(k.testo));
        EXPECT_EQ(stato->palette().color(QPalette::WindowText), k.colore);
        EXPECT_EQ(righe("SELECT * FROM TblMaturatiParziali"), QStringList{});
        EXPECT_EQ(righe("SELECT * FROM Consuntivi_Provvi"), QStringList{});
    }
}

// One table of the boxes' handler families: what a change writes and
// whether it counts as the operator's change.
TEST_F(Sez1_Consuntivo_PTest, HandlerFamilies) {
    costruisci();
    g_ModoSezione = "CONSUNTIVO";
    apri(kCorso, kPrincipale);
    const struct {
        const char* casella;
        const char* valore;
        const char* totale;
        const char* atteso;
        bool modifica;
    } casi[] = {
        {"txtMaschi_C", "12", "txtTotAll_C", "12", true},
        {"txtFemmine_C", "3", "txtTotAll_C", "15", true},
        {"txtMaschi_C", "7,5", "txtTotAll_C", "11", true},
        {"txtMaschi_C", "6,5", "txtTotAll_C", "9", true},
        {"txtAllM_R", "4", "txtAllTot_R", "4", false},
        {"txtTotOreT_C", "1234", "txtTotOreT_C", "1.234", true},
        {"txtTotOreP_C", "", "txtTotOre_C", "1.234", true},
        {"txtOreTeoria_R", "2000", "txtTotOre_R", "2.000", false},
        {"txtTotOreT_P", "3000", "txtTotOreT_P", "3.000", false},
        {"txtTotOre_P", "4000", "txtTotOre_P", "4.000", false},
        {"txtTotOre_C", "5000", "txtTotOre_C", "5.000", true},
        {"txtVA_C", "9", "txtVA_C", "9", true},
        {"txtDataFineGG", "7", "txtDataFineGG", "7", true},
        {"txtDataSopprMM", "1", "txtDataSopprMM", "1", true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.casella);
        Sez1_Consuntivo_P::variabili().DatiModificati = false;
        c<QLineEdit>(k.casella)->setText(QString::fromLatin1(k.valore));
        EXPECT_EQ(testo(k.totale), QString::fromLatin1(k.atteso));
        EXPECT_EQ(modificati(), k.modifica);
    }
    // Hours: all three parts empty empty the total; one 0 shows "0".
    for (const char* ora : {"txtTotOreT_C", "txtTotOreP_C", "txtTotOreS_C"}) c<QLineEdit>(ora)->clear();
    EXPECT_EQ(testo("txtTotOre_C"), "");
    c<QLineEdit>("txtTotOreS_C")->setText("0");
    EXPECT_EQ(testo("txtTotOre_C"), "0");
    // Trainees beyond 16 bits: refused, the last count kept.
    c<QLineEdit>("txtMaschi_C")->setText("30000");
    c<QLineEdit>("txtFemmine_C")->setText("2000");
    dialogs.expectMessage("Il numero di allievi non può superare 32767.").withTitle("Campo Numerico");
    c<QLineEdit>("txtFemmine_C")->setText("2768");
    dialogs.verify();
    EXPECT_EQ(testo("txtFemmine_C"), "2000");
    EXPECT_EQ(testo("txtTotAll_C"), "32000");
    // The cause list takes only its own entries.
    Sez1_Consuntivo_P::variabili().DatiModificati = false;
    EXPECT_FALSE(c<QComboBox>("cmbCausaleSoppr")->isEditable());
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(2);
    EXPECT_TRUE(modificati());
}

// Keys and leaving a date box: the numeric filter on every typed box; the
// day and month completed, the year given its century.
TEST_F(Sez1_Consuntivo_PTest, KeysAndDateCompletion) {
    costruisci();
    apri(kCorso, kPrincipale);
    for (const char* nome : {"txtMaschi_C", "txtTotOreP_C", "txtVA_C", "txtDataFineAA", "txtDataSopprGG"}) {
        SCOPED_TRACE(nome);
        auto* casella = c<QLineEdit>(nome);
        casella->clear();
        casella->setFocus();
        dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
        QTest::keyClicks(casella, "a");
        dialogs.verify();
        QTest::keyClick(casella, Qt::Key_Return);
        QTest::keyClicks(casella, "1");
        EXPECT_EQ(casella->text(), "1");
    }
    const struct {
        const char* casella;
        const char* scritto;
        const char* atteso;
    } date[] = {
        {"txtDataFineGG", "7", "07"},    {"txtDataFineMM", "07", "07"},    {"txtDataFineGG", "", ""},
        {"txtDataFineAA", "80", "2080"}, {"txtDataFineAA", "81", "1981"},  {"txtDataFineAA", "5", "5"},
        {"txtDataSopprMM", "3", "03"},   {"txtDataSopprAA", "05", "2005"}, {"txtDataSopprAA", "2005", "2005"},
    };
    for (const auto& d : date) {
        auto* casella = c<QLineEdit>(d.casella);
        casella->setText(QString::fromLatin1(d.scritto));
        emit casella->editingFinished();
        EXPECT_EQ(casella->text(), QString::fromLatin1(d.atteso)) << d.casella << " " << d.scritto;
    }
}

// The withdrawal switch by the user and its clearing: the layout follows,
// the end date comes back from the stored row, cause and date are emptied.
TEST_F(Sez1_Consuntivo_PTest, WithdrawalLayout) {
    costruisci();
    apri(kCorso, kPrincipale);
    auto* ritiro = c<QCheckBox>("chkNonRendicontato");
    c<QLineEdit>("txtDataFineGG")->setText("01");
    Sez1_Consuntivo_P::variabili().DatiModificati = false;
    ritiro->click();
    ASSERT_TRUE(ritiro->isChecked());
    EXPECT_TRUE(modificati());
    for (const char* nome : {"Frame7", "Frame10", "Frame9", "Frame11", "frVA_C", "lblNonRendicontato", "lblFineCorso"})
        EXPECT_TRUE(nascosto(nome)) << nome;
    for (const char* nome : {"cmbCausaleSoppr", "Label26", "txtDataSopprGG", "Label24"})
        EXPECT_FALSE(nascosto(nome)) << nome;
    EXPECT_FALSE(schede()->isTabEnabled(1));
    EXPECT_EQ(testo("txtDataFineGG") + testo("lblDataInizio"), "");
    EXPECT_FALSE(c("txtDataFineGG")->isEnabled());
    c<QComboBox>("cmbCausaleSoppr")->setCurrentIndex(1);
    c<QLineEdit>("txtDataSopprAA")->setText("2009");
    // Meanwhile the end of course is communicated.
    sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1001");
    ritiro->click();
    EXPECT_EQ(testo("txtDataFineGG") + "/" + testo("txtDataFineMM") + "/" + testo("txtDataFineAA"), "31/07/2009");
    EXPECT_FALSE(c("txtDataFineGG")->isEnabled());
    EXPECT_FALSE(nascosto("lblFineCorso"));
    EXPECT_EQ(testo("lblDataInizio"), "02/02/2009");
    EXPECT_EQ(c<QComboBox>("cmbCausaleSoppr")->currentIndex(), 0);
    EXPECT_EQ(testo("txtDataSopprAA"), "");
    for (const char* nome : {"cmbCausaleSoppr", "txtDataSopprGG", "lblNonRendicontato"})
        EXPECT_TRUE(nascosto(nome)) << nome;
    for (const char* nome : {"Frame7", "Frame10", "Frame9", "Frame11", "frVA_C"}) EXPECT_FALSE(nascosto(nome)) << nome;
    EXPECT_TRUE(schede()->isTabEnabled(1));
    chiudi();

    // A merged course taken back keeps its spending and expected values
    // hidden.
    apri(kCorsoAccorpato, kAccorpato);
    c<QCheckBox>("chkNonRendicontato")->click();
    c<QCheckBox>("chkNonRendicontato")->click();
    for (const char* nome : {"Frame10", "Frame9"}) EXPECT_FALSE(nascosto(nome)) << nome;
    for (const char* nome : {"Frame11", "frVA_C", "Frame7"}) EXPECT_TRUE(nascosto(nome)) << nome;
}

// A database error while the tab loads is told once and closes the window;
// the saved data stay as they were.
TEST_F(Sez1_Consuntivo_PTest, ADatabaseErrorWhileLoadingClosesTheWindow) {
    costruisci();
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa_Euro) "
        "VALUES (1001, 2, 0, 1001, 1000)");
    kl::db::StatementFailure guasto("INSERT INTO Consuntivi_Provvi", 0, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessageContaining("Risorse di sistema esaurite").withIcon(kl::Icon::Critical);
    apri(kCorso, kPrincipale);
    dialogs.verify();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Sez1_Consuntivo_P::isLoaded());
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi"), QStringList{"2|1000"});
}

// The approved data printed after the question, as one print run: No
// prints nothing; Yes leaves the PDF file written when the command ends,
// then tells the print done.
TEST_F(Sez1_Consuntivo_PTest, ApprovedDataPrint) {
    costruisci();
    const QString pdf = QDir(program.folder()).filePath("dettaglio.pdf");
    auto device = std::make_shared<kl::PdfPrintDevice>(pdf);
    kl::ScopedPrinter stampante{device};
    apri(kCorso, kPrincipale);
    const QString domanda =
        "Confermando l'operazione verrà effettuata la stampa del dettaglio delle spese approvate "
        "ad istruttoria per l'attività selezionata.\r\nProcedere?";
    dialogs.expectMessage(domanda).withTitle("Stampa dettaglio attività").answer(kl::Answer::No);
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    dialogs.expectMessage(kl::test::printedInto(pdf)).withTitle("Stampa dettaglio attività");
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    dialogs.verify();
    EXPECT_EQ(device->pageCount(), 1);
    EXPECT_GT(QFile(pdf).size(), 10000);
}

// The selector's "Conferma" opens the window on a P-layout dossier under
// the older rules.
TEST_F(Sez1_Consuntivo_PTest, TheSelectorOpensTheWindowOnAnOlderPLayoutDossier) {
    dossier.underDirective(61, "P");
    costruisci();
    g_CodDiret = 61;
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    QString titolo, attivita, direttiva;
    QTimer::singleShot(0, [&] {
        Sez1_Consuntivo_P& w = Sez1_Consuntivo_P::instance();
        titolo = w.windowTitle();
        attivita = testo("lblAttivitaFormativa");
        direttiva = testo("lblDirettiva");
        w.unload();
    });
    s.control<QPushButton>("CmdConfer")->click();
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo, {});
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo_P, {});
    EXPECT_EQ(s.finestraSez1Scelta(), FinestraSez1::Sez1_Consuntivo_P);
    EXPECT_EQ(titolo, "Sez. 1 - Dati di Consuntivo");
    EXPECT_EQ(attivita, s.cmbCorsi()->currentText());
    EXPECT_EQ(direttiva, "61 - 2009");
    EXPECT_EQ(s.lblRendicontato()->text(), "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA");
}

}  // namespace sez1_p_test
