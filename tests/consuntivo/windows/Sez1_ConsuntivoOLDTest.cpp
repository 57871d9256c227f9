#include "Sez1ConsuntivoOLDFixture.h"

#include "calc/PartialMaturati.h"
#include "consuntivo/windows/ConsuntivoWindows.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace sez1_old_test {

using namespace kl::test::fixture;

const QString kNonIniziata =
    "ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso principale o il progetto, "
    "oppure il corso in cui si realizza l'integrazione, se l'attività selezionata è un intervento handicap) risulta "
    "non iniziata o soppressa. \r\n\r\nConseguentemente, l'attività non potrà essere rendicontata.";
const QString kTrasmesso =
    "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà pertanto possibile "
    "apportare alcuna modifica alla situazione di rendiconto già dichiarata/certificata";
// The fixture dossier with the withdrawal causes the window offers, one it
// does not, and the principal course's closing declaration: 5 + 6
// trainees, 580 hours and an expected value of 15 on item 2-1, and the
// indirect costs 5-1.
class Sez1_ConsuntivoOLDTest : public Sez1ConsuntivoOLDFixture {
protected:
    Sez1_ConsuntivoOLDTest() {
        dossier.addDeclaredPeriod(kCorso, 0, 99, 0, 5, 6);
        dossier.addDeclaredValue(kCorso, 0, 99, 2, 1, 15, 580);
        dossier.addDeclaredValue(kCorso, 0, 99, 5, 1, 0, 0);
    }
    void buildSez1() {
        Sez1ConsuntivoOLDFixture::buildSez1();
        for (const char* causa : {"105, 'Annullata'", "108, 'Ritirata'", "110, 'Sospesa'", "113, 'Chiusa'"})
            sql(QStringLiteral("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (%1)")
                    .arg(QLatin1String(causa)));
    }
    static QTabWidget* schede() { return c<QTabWidget>("SSTab1"); }
    static int copie(const char* tabella) {
        return righe(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(tabella))).value(0).toInt();
    }
};

// The kind from the course row (the selector's guess corrected) and the
// reportability by progress state and withdrawal cause, of the activity or
// of the course it depends on.
TEST_F(Sez1_ConsuntivoOLDTest, KindAndReportabilityByActivity) {
    buildSez1();
    const struct {
        const char* nome;
        int attivita;
        const char* struttura;
        const char* preparazione;
        const char* tipologia;
        const char* motivo;  // empty: reportable
    } casi[] = {
        {"principal started", kCorso, "N", "", "CORSO PRINCIPALE", ""},
        {"principal not started", kCorso, "N", "UPDATE Corsi SET StatoAvanzamento = 18 WHERE IdAttivita = 1001",
         "CORSO PRINCIPALE", "STATO AVANZAMENTO: Approvata"},
        {"principal withdrawn with a kept cause", kCorso, "N",
         "UPDATE Corsi SET CausaleSoppressione = 110 WHERE IdAttivita = 1001", "CORSO PRINCIPALE", ""},
        {"principal withdrawn with another cause", kCorso, "N",
         "UPDATE Corsi SET CausaleSoppressione = 105 WHERE IdAttivita = 1001", "CORSO PRINCIPALE",
         "CAUSALE SOPPRESSIONE: Annullata"},
        {"merged course", kCorsoAccorpato, "N", "", "CORSO ACCORPATO", ""},
        {"merged course, principal not started", kCorsoAccorpato, "N",
         "UPDATE Corsi SET StatoAvanzamento = 18 WHERE IdAttivita = 1001", "CORSO ACCORPATO",
         "STATO AVANZAMENTO: Avviata"},
        {"merged course itself withdrawn", kCorsoAccorpato, "N",
         "UPDATE Corsi SET StatoAvanzamento = IIf(IdAttivita = 1001, 18, 30), CausaleSoppressione = "
         "IIf(IdAttivita = 1002, 108, Null)",
         "CORSO ACCORPATO", ""},
        {"project course", kCorsoAccorpato, "S", "", "CORSO DI PROGETTO", ""},
        {"intervention at 21", kIntervento, "N", "UPDATE Corsi SET StatoAvanzamento = 21 WHERE IdAttivita = 1003",
         "INTERVENTO HANDICAP", ""},
        {"intervention, parent not started", kIntervento, "N",
         "UPDATE Corsi SET StatoAvanzamento = IIf(IdAttivita = 1001, 18, 30)", "INTERVENTO HANDICAP",
         "STATO AVANZAMENTO: Avviata"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const bool rendicontabile = !*caso.motivo;
        sql("UPDATE Corsi SET StatoAvanzamento = 30, CausaleSoppressione = Null");
        if (*caso.preparazione) sql(QString::fromUtf8(caso.preparazione));
        g_StrutturaProgetto = QString::fromLatin1(caso.struttura);
        if (!rendicontabile) dialogs.expectMessage(kNonIniziata).withTitle("Sez.1 - Consuntivo");
        Sez1_ConsuntivoOLD& w = apri(caso.attivita);
        EXPECT_EQ(g_TipologiaCorso, QString::fromLatin1(caso.tipologia));
        EXPECT_EQ(w.attivitaRendicontabile(), rendicontabile);
        // Not reportable: withdrawn and locked, the reason shown, nothing
        // prepared.
        EXPECT_EQ(c<QCheckBox>("chkNonRendicontato")->isChecked(), !rendicontabile);
        EXPECT_EQ(c("Picture1")->isEnabled(), rendicontabile);
        EXPECT_EQ(c("lblNonRendicontato")->isHidden(), rendicontabile);
        if (!rendicontabile) {
            EXPECT_EQ(testo("lblNonRendicontato"), QString::fromUtf8(caso.motivo));
            EXPECT_EQ(copie("Consuntivi_Provvi"), 0);
        }
        chiudi();
    }
}

// A course of a structure the program does not know ends the program.
TEST_F(Sez1_ConsuntivoOLDTest, UnknownStructureEndsTheProgram) {
    buildSez1();
    g_StrutturaProgetto = QStringLiteral("X");
    dialogs.expectMessageContaining("Tipo di struttura della direttiva non gestito.").withTitle("KL5500");
    EXPECT_THROW(apri(kCorsoAccorpato), kl::ProgramEnded);
    g_StrutturaProgetto = QStringLiteral("N");
    chiudi();
}

// The consuntivo by what is stored: the work copy's mode, the boxes, the
// deletion's availability and the withdrawal.
TEST_F(Sez1_ConsuntivoOLDTest, ConsuntivoLoadedByItsStoredState) {
    buildSez1();
    // Never compiled, no trainees: new rows, the closing hours proposed.
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    EXPECT_GT(copie("Consuntivi_Provvi"), 0);
    EXPECT_EQ(copie("Consuntivi_Provvi"),
              righe("SELECT Count(*) FROM QryMacrovoci WHERE IdAttivita = 1001").value(0).toInt());
    EXPECT_EQ(righe("SELECT DISTINCT Totale_Spesa_Euro FROM Consuntivi_Provvi"), QStringList{"<null>"});
    EXPECT_FALSE(w.cancellazioneAbilitata());
    EXPECT_EQ(testo("txtTotOre_P"), "580");
    EXPECT_EQ(testo("txtTotOre_C"), "580");
    EXPECT_EQ(testo("txtTotAll_P"), "11");
    EXPECT_EQ(testo("lblDataInizio"), "02/02/2009");
    EXPECT_EQ(testo("txtDataFineGG") + testo("txtDataFineMM") + testo("txtDataFineAA"), "31072009");
    EXPECT_EQ(schede()->currentIndex(), 0);
    EXPECT_FALSE(w.datiModificati());
    chiudi();
    EXPECT_EQ(copie("Consuntivi_Provvi"), 0) << "emptied by the closing";

    // Trainees stored without rows: deletion available, boxes filled.
    sql("UPDATE Corsi SET RendAllM = 3, RendAllF = 4, RendOre = 550 WHERE IdAttivita = 1001");
    apri(kCorso);
    EXPECT_TRUE(Sez1_ConsuntivoOLD::instance().cancellazioneAbilitata());
    EXPECT_EQ(testo("txtTotAll_C"), "7");
    EXPECT_EQ(testo("txtTotOre_C"), "550");
    chiudi();

    // Reported: the saved rows copied.
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    sql("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
        "VALUES (1001, 1001, 11, 1, 12.5)");
    apri(kCorso);
    EXPECT_EQ(righe("SELECT Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi_Provvi"), QStringList{"11|12.5"});
    EXPECT_EQ(testo("lblTotSpese_CE"), "12,50");
    EXPECT_EQ(testo("lblTotSpese_C"), "24.203");
    EXPECT_TRUE(Sez1_ConsuntivoOLD::instance().cancellazioneAbilitata());
    chiudi();

    // Withdrawn: ticked, its cause and date shown, nothing to delete.
    sql("UPDATE Corsi SET Rendicontato = 'N', CausaleSoppressione = 110, DataSoppressione = #03/15/2009# WHERE "
        "IdAttivita = 1001");
    apri(kCorso);
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_EQ(c<QComboBox>("cmbCausaleSoppr")->currentText(), "110   Sospesa");
    EXPECT_EQ(testo("txtDataSopprGG") + u'/' + testo("txtDataSopprMM") + u'/' + testo("txtDataSopprAA"), "15/03/2009");
    EXPECT_FALSE(Sez1_ConsuntivoOLD::instance().cancellazioneAbilitata());
    EXPECT_TRUE(c("Frame10")->isHidden());
    EXPECT_FALSE(Sez1_ConsuntivoOLD::instance().schedaAbilitata(1));
    EXPECT_TRUE(c("lblNonRendicontato")->isHidden());
    chiudi();

    // A cause the list does not offer shows the withdrawal without one.
    sql("UPDATE Corsi SET CausaleSoppressione = Null WHERE IdAttivita = 1001");
    apri(kCorso);
    EXPECT_EQ(c<QComboBox>("cmbCausaleSoppr")->currentIndex(), 0);
    chiudi();

    // Another state: nothing prepared.
    sql("UPDATE Corsi SET Rendicontato = 'X' WHERE IdAttivita = 1001");
    apri(kCorso);
    EXPECT_EQ(copie("Consuntivi_Provvi"), 0);
    EXPECT_EQ(c<QTableView>("dbGridSpese_C")->model(), nullptr);
}

// The course's closing rows that the maturati print leaves in the work
// table are not added in: the window shows the closing maturato once.
TEST_F(Sez1_ConsuntivoOLDTest, TheClosingMaturatoOnceWhateverAPrintLeftInTheWorkTable) {
    buildSez1();
    // Every item accrues its approved amount: 1,000.00 on item 2-1.
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99");
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 1000 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
    apri(kCorso);
    const QString maturato = testo("lblTotSpese_PE");
    ASSERT_NE(maturato, "0") << maturato.toStdString();
    chiudi();
    g_IdAttivita = kCorso;
    ASSERT_TRUE(CaricaMaturatiParziali());
    ASSERT_FALSE(righe("SELECT * FROM TblMaturatiParziali WHERE IdAttivita = 1001").isEmpty());
    apri(kCorso);
    EXPECT_EQ(testo("lblTotSpese_PE"), maturato);
    chiudi();
}

// Unticking the withdrawal brings back the stored dates, not the typed
// ones, and the deletion's availability.
TEST_F(Sez1_ConsuntivoOLDTest, TheWithdrawalSwitch) {
    buildSez1();
    sql("UPDATE Corsi SET RendAllM = 3, RendAllF = 4 WHERE IdAttivita = 1001");
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    auto* ritiro = c<QCheckBox>("chkNonRendicontato");
    c<QLineEdit>("txtDataFineGG")->setText("01");
    ritiro->setChecked(true);
    EXPECT_TRUE(testo("lblDataInizio").isEmpty());
    EXPECT_FALSE(c("txtDataFineGG")->isEnabled());
    EXPECT_FALSE(c("cmbCausaleSoppr")->isHidden());
    EXPECT_TRUE(c("lblNonRendicontato")->isHidden());
    EXPECT_TRUE(c("Frame11")->isHidden());
    ritiro->setChecked(false);
    EXPECT_EQ(testo("txtDataFineGG"), "31");
    EXPECT_EQ(testo("lblDataInizio"), "02/02/2009");
    EXPECT_TRUE(c("cmbCausaleSoppr")->isHidden());
    EXPECT_FALSE(c("Frame11")->isHidden());
    EXPECT_TRUE(w.cancellazioneAbilitata());
    EXPECT_TRUE(w.datiModificati());
    chiudi();

    // A merged course keeps its spending and value frames hidden.
    apri(kCorsoAccorpato);
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    for (const char* nome : {"Frame7", "Frame11", "frVA_C"}) EXPECT_TRUE(c(nome)->isHidden()) << nome;
    EXPECT_FALSE(c("Frame9")->isHidden());
}

// The riconosciuto beside the read-only consuntivo; its tab of the
// re-determined maturato opens when the recognised hours pass the closing
// ones, with the message once.
TEST_F(Sez1_ConsuntivoOLDTest, RiconosciutoLoadingAndTheRedeterminationTab) {
    buildSez1();
    g_ModoSezione = QStringLiteral("RICONOSCIUTO");
    sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 500, RendAllM = 5, RendAllF = 6 WHERE IdAttivita = 1001");
    sql("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
        "VALUES (1001, 1001, 11, 1, 12.5)");
    Sez1_ConsuntivoOLD& w = apri(kCorso);
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati Riconosciuto Certificato");
    EXPECT_EQ(w.helpContext(), 30030);
    for (int scheda : {2, 3}) EXPECT_TRUE(schede()->isTabVisible(scheda));
    for (const char* nome : {"Frame10", "Frame9", "Frame11", "txtDataFineGG", "chkNonRendicontato"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_EQ(schede()->currentIndex(), 2);
    EXPECT_EQ(testo("txtDurata_R"), "500");
    EXPECT_GT(copie("Riconosciuti_Provvi"), 0);
    EXPECT_GT(copie("Consuntivi_Provvi"), 0) << "the consuntivo shown beside it";
    EXPECT_FALSE(w.schedaAbilitata(3));

    scriviEdEsci("txtAllM_R", "5");
    scriviEdEsci("txtAllF_R", "6");
    EXPECT_EQ(testo("txtAllTot_R"), "11");
    EXPECT_FALSE(w.schedaAbilitata(3));
    dialogs.expectMessage(kSupera).withTitle("Riconosciuto Spese").withIcon(kl::Icon::Information);
    scriviEdEsci("txtDurata_R", "581");
    EXPECT_TRUE(w.schedaAbilitata(3));
    scriviEdEsci("txtDurata_R", "700");  // already open: no message
    EXPECT_TRUE(w.schedaAbilitata(3));
    scriviEdEsci("txtDurata_R", "");
    EXPECT_FALSE(w.schedaAbilitata(3)) << "an empty box closes it";
    EXPECT_FALSE(w.datiModificati()) << "the recognised boxes are no consuntivo change";
    chiudi();
    EXPECT_EQ(copie("Riconosciuti_Provvi"), 0);
    EXPECT_GT(copie("Consuntivi_Provvi"), 0) << "the consuntivo's copy stays at riconosciuto";

    // A consuntivo neither reported nor withdrawn: no recognised copy.
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1001");
    apri(kCorso);
    EXPECT_EQ(copie("Riconosciuti_Provvi"), 0);
    EXPECT_EQ(schede()->currentIndex(), 2);
}

// Transmitted: told, then read-only ("Esci" closes at once); the closing
// empties the work tables and writes the state line.
TEST_F(Sez1_ConsuntivoOLDTest, TransmittedReportIsReadOnlyAndTheClosingWritesTheStateLine) {
    buildSez1();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    dialogs.expectMessage(kTrasmesso).withTitle("Rendiconto già trasmesso");
    apri(kCorso);
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    for (const char* nome : {"txtMaschi_C", "txtTotOre_C", "cmdIns_C", "cmdCompAut", "chkNonRendicontato"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_FALSE(Sez1_ConsuntivoOLD::instance().cancellazioneAbilitata());
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_EQ(copie("Consuntivi_Provvi") + copie("TblMaturatiParziali"), 0);
    QLabel* stato = Sez1_SelCorso::instance().lblRendicontato();
    EXPECT_EQ(stato->text(), "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA");
    EXPECT_EQ(stato->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // "Annulla" asks first: No keeps the window, Yes closes it.
    sql("UPDATE Corsi SET RendicontoTrasmesso = False, Rendicontato = 'N'");
    apri(kCorso);
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Sez.1 - Dati di Consuntivo")
        .answer(kl::Answer::No);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(Sez1_ConsuntivoOLD::isLoaded());
    g_RiapriConsuntivo = true;
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Sez1_ConsuntivoOLD::isLoaded());
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(stato->text(), "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE");
}

// A section never compiled and with nothing to delete needs the dossier's
// final-report record; an automatic reopening skips the check once.
TEST_F(Sez1_ConsuntivoOLDTest, MissingFinalReportRecordEndsTheProgram) {
    buildSez1();
    sql("DELETE FROM Rendiconti");
    g_RiaperturaAutomatica = true;
    apri(kCorso);
    chiudi();
    dialogs
        .expectMessage(
            "ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Impostazione Criteri di Rendiconto");
    EXPECT_THROW(apri(kCorso), kl::ProgramEnded);
    chiudi();
}

// The section-1 selector opens this window for an M-layout dossier under
// the older rules (a directive without the values-and-hours section), as
// the sample folder lays it out with --older-rules.
TEST_F(Sez1_ConsuntivoOLDTest, TheSelectorOpensTheOlderWindow) {
    dossier.underDirective(61, QStringLiteral("M"));
    buildSez1();
    g_CodDiret = 61;
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    QString attivita, titolo;
    QTimer::singleShot(0, [&] {
        attivita = testo("lblAttivitaFormativa");
        titolo = Sez1_ConsuntivoOLD::instance().windowTitle();
        Sez1_ConsuntivoOLD::instance().unload();
    });
    s.control<QPushButton>("CmdConfer")->click();
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_ConsuntivoOLD, {});
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo, {});
    EXPECT_EQ(s.finestraSez1Scelta(), FinestraSez1::Sez1_ConsuntivoOLD);
    EXPECT_EQ(titolo, "Sez. 1 - Dati di Consuntivo");
    EXPECT_EQ(attivita, s.cmbCorsi()->currentText());
    EXPECT_EQ(s.lblRendicontato()->text(), "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA");
}

}  // namespace sez1_old_test
