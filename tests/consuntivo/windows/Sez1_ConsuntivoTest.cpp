#include "Sez1ConsuntivoFixture.h"

#include "consuntivo/windows/ConsuntivoWindows.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Recordset.h"
#include "platform/ui/RunMode.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

using namespace kl::test::fixture;

const QString kPrincipale = QStringLiteral("CORSO PRINCIPALE");
const QString kTrasmesso =
    "Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\nNon sarà pertanto possibile "
    "apportare alcuna modifica alla situazione di rendiconto già dichiarata/certificata";
const QString kNonIniziata =
    "ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso principale o il progetto, "
    "oppure il corso in cui si realizza l'integrazione, se l'attività selezionata è un intervento handicap) risulta "
    "non iniziata o soppressa. \r\n\r\nConseguentemente, l'attività non potrà essere rendicontata.";

class Sez1_ConsuntivoTest : public Sez1ConsuntivoFixture {
protected:
    static QTabWidget* schede() { return c<QTabWidget>("SSTab1"); }
    // The closing declaration's hours of an item (period 99).
    void oreChiusura(int idAttivita, int gruppo, int spesa, int ore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, 2009, 99, %2, %3, 10, %4)")
                .arg(idAttivita)
                .arg(gruppo)
                .arg(spesa)
                .arg(ore));
    }
};

TEST_F(Sez1_ConsuntivoTest, LayoutByMode) {
    buildSez1();
    kl::setRawCommandLine("debug");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati di Consuntivo");
    EXPECT_EQ(w.helpContext(), 20700);
    for (int scheda : {2, 3}) {
        EXPECT_FALSE(schede()->isTabVisible(scheda));
        EXPECT_FALSE(schede()->isTabEnabled(scheda));
        EXPECT_FALSE(w.schedaAbilitata(scheda));
    }
    EXPECT_TRUE(w.schedaAbilitata(1));
    EXPECT_EQ(schede()->currentIndex(), 0);
    // The command line "debug" is not "DEBUG".
    EXPECT_TRUE(c("cmdCorreggiQQPPspeseAllievi")->isHidden());
    EXPECT_TRUE(c("cmd_RiepilogoPercent")->isHidden());
    EXPECT_TRUE(c("txtAllRendicontabili")->isHidden());
    EXPECT_EQ(testo("lblDirettiva"), "60 - 2009");
    EXPECT_EQ(testo("lblNumPratica"), kNumPratica);
    EXPECT_TRUE(c("lblIdOperazione")->isHidden());
    EXPECT_EQ(testo("lblTotRideterminato"), "Tot. Rideterminato pubblico");
    EXPECT_EQ(testo("lblGrigliaImportiRideterminati"),
              "Importi PUBBLICI rideterminati a Riconosciuto (determinabile solo se sono stati specificati tutti i  "
              "valori nella griglia sovrastante)");
    // Expected value surveyed: the spending frame below its frame.
    EXPECT_FALSE(c("frVA_C")->isHidden());
    EXPECT_EQ(c("Frame11")->geometry(), QRect(4, 136, 822, 180));
    EXPECT_FALSE(g_PrimaAttivazioneSez1);
    EXPECT_FALSE(w.datiModificati());
    chiudi();

    g_ModoSezione = "RICONOSCIUTO";
    g_RilevaAssunzioni = "N";
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    Sez1_Consuntivo& r = apri(kCorso, kPrincipale);
    EXPECT_EQ(r.windowTitle(), "Sez. 1 - Dati Riconosciuto Certificato");
    EXPECT_EQ(r.helpContext(), 30030);
    for (int scheda : {2, 3}) {
        EXPECT_TRUE(schede()->isTabVisible(scheda));
        EXPECT_TRUE(r.schedaAbilitata(scheda));
    }
    EXPECT_EQ(testo("lblTotRideterminato"), "Tot. Rideterminato");
    EXPECT_TRUE(c("frVA_C")->isHidden());
    EXPECT_TRUE(c("frVA_R")->isHidden());
    EXPECT_EQ(c("Frame11")->geometry(), QRect(4, 80, 822, 236));
    // The consuntivo is shown read-only.
    for (const char* nome : {"Frame10", "Frame9", "Frame11", "txtDataFineGG"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_TRUE(c("lblFineCorso")->isHidden());
}

TEST_F(Sez1_ConsuntivoTest, TheSelectorOpensTheWindowAndTheClosingWritesTheStateLine) {
    buildSez1();
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    ASSERT_EQ(g_IdAttivita, kCorso);
    RegistraFinestreConsuntivo();
    QString attivita, stato;
    QTimer::singleShot(0, [&] {
        attivita = testo("lblAttivitaFormativa");
        // Another statement writes the course row the window holds.
        sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
        stato = Sez1_Consuntivo::instance().corso()->field("Rendicontato").stringValue();
        Sez1_Consuntivo::instance().unload();
    });
    s.control<QPushButton>("CmdConfer")->click();
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo, {});
    EXPECT_EQ(attivita, s.cmbCorsi()->currentText());
    EXPECT_EQ(stato, "S");
    EXPECT_FALSE(Sez1_Consuntivo::isLoaded());
    EXPECT_EQ(s.lblRendicontato()->text(), "ATTIVITA' FORMATIVA RENDICONTATA");
    EXPECT_EQ(s.lblRendicontato()->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

// A window that closes asking to be reopened (g_RiapriConsuntivo) comes
// back at once on the same activity, reopened automatically.
TEST_F(Sez1_ConsuntivoTest, TheSelectorReopensTheWindowWhenAsked) {
    buildSez1();
    // A saved statement: its work copy is copied, which keeps the reopening
    // flag (a new one built from the macro-items clears it).
    sql("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M) VALUES (1001, 1001, 2, 1)");
    Sez1_SelCorso& s = Sez1_SelCorso::instance();
    s.showModeless();
    s.cmbCorsi()->setCurrentIndex(1);
    RegistraFinestreConsuntivo();
    int aperture = 0;
    bool automatica = false;
    auto utente = std::make_shared<std::function<void()>>();
    *utente = [&, utente] {
        if (!Sez1_Consuntivo::isLoaded() || !Sez1_Consuntivo::instance().isVisible()) {
            QTimer::singleShot(5, *utente);
            return;
        }
        ++aperture;
        automatica = g_RiaperturaAutomatica;
        g_RiapriConsuntivo = aperture == 1;
        Sez1_Consuntivo::instance().unload();
        if (aperture == 1) QTimer::singleShot(5, *utente);
    };
    QTimer::singleShot(0, *utente);
    s.control<QPushButton>("CmdConfer")->click();
    *utente = {};
    Sez1_SelCorso::impostaFinestraSez1(FinestraSez1::Sez1_Consuntivo, {});
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(automatica);
    EXPECT_EQ(g_IdAttivita, kCorso);
    EXPECT_FALSE(g_RiapriConsuntivo);
}

// Final report transmitted, consuntivo closed: read-only; the dossier
// states never lock the riconosciuto.
TEST_F(Sez1_ConsuntivoTest, LocksOfTheFirstActivation) {
    buildSez1();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    dialogs.expectMessage(kTrasmesso).withTitle("Rendiconto già trasmesso").withIcon(kl::Icon::Information);
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    dialogs.verify();
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    for (const char* nome : {"CmdConfer", "cmdCancella", "txtTotOre_C", "txtMaschi_C", "chkNonRendicontato",
                             "txtDataFineGG", "cmbCausaleSoppr", "cmdIns_C", "txtVA_C"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_EQ(schede()->currentIndex(), 0);
    (void)w;
    chiudi();

    g_ModoSezione = "RICONOSCIUTO";
    dialogs.expectMessage(kTrasmesso);
    apri(kCorso, kPrincipale);
    EXPECT_EQ(schede()->currentIndex(), 2);
    EXPECT_FALSE(c("cmdIns_60")->isEnabled());
    EXPECT_FALSE(c("txtDurata_R")->isEnabled());
    chiudi();

    // The auditor requested with every activity of the dossier decided.
    sql("UPDATE Corsi SET RendicontoTrasmesso = False, Rendicontato = 'S'");
    g_RevisoreRichiesto = true;
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(c("CmdConfer")->isEnabled());
    EXPECT_TRUE(abilitato("txtAllM_R"));
    chiudi();
    g_ModoSezione = "CONSUNTIVO";
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("CmdConfer")->isEnabled());
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    chiudi();
    // The consuntivo printed in definitive form locks it the same way.
    g_RevisoreRichiesto = false;
    g_ConsuntivoStampato = true;
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("txtTotOre_C")->isEnabled());
    chiudi();
    // One activity still undecided: editable.
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1003");
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(c("CmdConfer")->isEnabled());
    EXPECT_TRUE(c("txtTotOre_C")->isEnabled());
    EXPECT_TRUE(c("frameSuddivisioneOre40")->isHidden());
}

TEST_F(Sez1_ConsuntivoTest, ActivitiesThatCannotBeReported) {
    buildSez1();
    // Suppressed with a cause that is not kept: told when undecided.
    sql("UPDATE Corsi SET CausaleSoppressione = 101, StatoAvanzamento = 35 WHERE IdAttivita = 1001");
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (101, 'Mancato avvio')");
    dialogs.expectMessage(kNonIniziata).withTitle("Sez.1 - Consuntivo").withIcon(kl::Icon::Information);
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    dialogs.verify();
    EXPECT_FALSE(w.attivitaRendicontabile());
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_FALSE(c("Picture1")->isEnabled());
    EXPECT_FALSE(c("lblNonRendicontato")->isHidden());
    EXPECT_TRUE(c("cmbCausaleSoppr")->isHidden());
    EXPECT_EQ(testo("lblNonRendicontato"), "CAUSALE SOPPRESSIONE: Mancato avvio");
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_FALSE(w.schedaAbilitata(1));
    chiudi();

    // Not started and already decided: no message, the state's description.
    sql("UPDATE Corsi SET CausaleSoppressione = Null, StatoAvanzamento = 18, Rendicontato = 'N' "
        "WHERE IdAttivita = 1001");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("lblNonRendicontato"), "STATO AVANZAMENTO: Approvata");
    chiudi();

    // A merged course started and free is judged on its principal course.
    sql("UPDATE Corsi SET StatoAvanzamento = 30, Rendicontato = '' WHERE IdAttivita = 1002");
    dialogs.expectMessage(kNonIniziata);
    EXPECT_FALSE(apri(kCorsoAccorpato, "CORSO ACCORPATO").attivitaRendicontabile());
}

// An intervention is judged on its parent course: one that cannot be found
// is neither started nor suppressed.
TEST_F(Sez1_ConsuntivoTest, TheInterventionWithAndWithoutItsParent) {
    buildSez1();
    sql("UPDATE Corsi SET StatoAvanzamento = 25 WHERE IdAttivita = 1003");
    EXPECT_TRUE(apri(kIntervento, "INTERVENTO HANDICAP").attivitaRendicontabile());
    EXPECT_TRUE(c("Picture1")->isEnabled());
    chiudi();
    sql("DELETE * FROM Corsi WHERE IdAttivita = 1001");
    dialogs.expectMessage(kNonIniziata);
    Sez1_Consuntivo& w = apri(kIntervento, "INTERVENTO HANDICAP");
    EXPECT_FALSE(w.attivitaRendicontabile());
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_FALSE(c("Picture1")->isEnabled());
}

// The developer's command shows with the command line exactly "DEBUG" and
// a directive that manages client companies.
TEST_F(Sez1_ConsuntivoTest, TheDevelopersCommand) {
    buildSez1();
    kl::setRawCommandLine("DEBUG");
    apri(kCorso, kPrincipale);
    EXPECT_TRUE(c("cmdCorreggiQQPPspeseAllievi")->isHidden());
    chiudi();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("cmdCorreggiQQPPspeseAllievi")->isHidden());
}

// The header of each kind: end date, duration of the closing declaration
// (else the approved duration), trainees of the closing declaration, the
// maturato labels.
TEST_F(Sez1_ConsuntivoTest, HeaderOfEachCourseKind) {
    buildSez1();
    sql("UPDATE Corsi SET DataFine = #3/5/2004# WHERE IdAttivita = 1001");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtDataFineGG") + "|" + testo("txtDataFineMM") + "|" + testo("txtDataFineAA"), "05|03|2004");
    EXPECT_EQ(testo("lblDataInizio"), "02/02/2009");
    EXPECT_TRUE(c("txtDataFineGG")->isEnabled());
    EXPECT_TRUE(c("lblFineCorso")->isHidden());
    // No closing hours: the approved duration, proposed as the stated one.
    EXPECT_EQ(testo("txtTotOre_P"), "600");
    EXPECT_EQ(testo("txtTotOre_C"), "600");
    EXPECT_EQ(testo("txtTotAll_P"), "");
    EXPECT_EQ(testo("lblTotSpese_P"), "0");
    EXPECT_EQ(testo("lblTotSpese_PE"), "0,00");
    EXPECT_FALSE(c("Frame7")->isHidden());
    EXPECT_FALSE(w.datiPresenti());
    chiudi();

    oreChiusura(kCorso, 2, 1, 120);
    oreChiusura(kCorso, 2, 2, 1300);
    oreChiusura(kCorso, 4, 1, 500);  // not in the duration
    sql("UPDATE Corsi SET FineCorso = True, DataFine = Null WHERE IdAttivita = 1001");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) "
        "VALUES (1001, 2009, 99, 12, 7)");
    apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtDataFineGG") + testo("txtDataFineMM") + testo("txtDataFineAA"), "");
    EXPECT_FALSE(c("txtDataFineAA")->isEnabled());
    EXPECT_FALSE(c("lblFineCorso")->isHidden());
    EXPECT_EQ(testo("txtTotOre_P"), "1.420");
    EXPECT_EQ(testo("txtTotAll_P"), "19");
    chiudi();

    // Female trainees Null: no total.
    sql("UPDATE Spese_Sostenute SET Allievi_Femmine = Null");
    apri(kCorsoAccorpato, "CORSO ACCORPATO");
    EXPECT_EQ(testo("txtTotAll_P"), "");
    EXPECT_TRUE(c("Frame11")->isHidden());
    EXPECT_TRUE(c("Frame5")->isHidden());
    EXPECT_TRUE(c("frVA_C")->isHidden());
    EXPECT_EQ(testo("lblTotSpese_P"), "0");
    EXPECT_EQ(testo("lblTotSpese_PE"), "0,00");
    chiudi();

    // The intervention: its duration boxes untouched by the header, its
    // hours not typed; the header alone leaves its end date empty.
    Sez1_Consuntivo& h = apri(kIntervento, "INTERVENTO HANDICAP");
    EXPECT_EQ(testo("txtTotOre_P"), "");
    EXPECT_EQ(testo("txtTotOre_C"), "");
    EXPECT_FALSE(c("txtTotOre_C")->isEnabled());
    c<QLineEdit>("txtTotOre_C")->setText("77");
    h.CaricaDatiAttivita();
    EXPECT_EQ(testo("txtDataFineGG") + testo("txtDataFineMM") + testo("txtDataFineAA"), "");
    EXPECT_TRUE(c("lblFineCorso")->isHidden());
    EXPECT_EQ(testo("txtTotOre_C"), "77");
    h.CopiaDurataInRiconosciuto();
    EXPECT_EQ(testo("txtDurata_R"), "");
}

TEST_F(Sez1_ConsuntivoTest, SavedStatementsAndTheLoaderDrivenSwitch) {
    buildSez1();
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (108, 'Numero allievi insufficiente')");
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (110, 'Rinuncia')");
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (112, 'Altra causa')");
    sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 580, RendAllM = 12, RendAllF = 3, RendVA = 40 "
        "WHERE IdAttivita = 1001");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    EXPECT_EQ(testo("txtTotOre_C"), "580");
    EXPECT_EQ(testo("txtTotAll_C"), "15");
    EXPECT_EQ(testo("txtVA_C"), "40");
    EXPECT_TRUE(w.datiPresenti());
    EXPECT_TRUE(c("cmdCancella")->isEnabled());
    EXPECT_FALSE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_TRUE(c("cmbCausaleSoppr")->isHidden());
    EXPECT_FALSE(w.datiModificati());
    chiudi();

    // Withdrawn with a cause and its date: the loader ticks the box.
    sql("UPDATE Corsi SET Rendicontato = 'N', CausaleSoppressione = 110, DataSoppressione = #4/7/2009# "
        "WHERE IdAttivita = 1001");
    Sez1_Consuntivo& r = apri(kCorso, kPrincipale);
    auto* causale = c<QComboBox>("cmbCausaleSoppr");
    EXPECT_TRUE(c<QCheckBox>("chkNonRendicontato")->isChecked());
    EXPECT_EQ(causale->count(), 3);
    EXPECT_EQ(causale->currentText(), "110   Rinuncia");
    EXPECT_EQ(testo("txtDataSopprGG") + "/" + testo("txtDataSopprMM") + "/" + testo("txtDataSopprAA"), "07/04/2009");
    EXPECT_FALSE(causale->isHidden());
    EXPECT_TRUE(c("lblNonRendicontato")->isHidden());
    for (const char* nome : {"Frame10", "Frame9", "Frame7", "Frame11", "frVA_C", "lblFineCorso"})
        EXPECT_TRUE(c(nome)->isHidden()) << nome;
    EXPECT_EQ(testo("txtDataFineGG") + testo("lblDataInizio"), "");
    EXPECT_FALSE(r.schedaAbilitata(1));
    EXPECT_FALSE(c("cmdCancella")->isEnabled());
    EXPECT_FALSE(r.datiModificati());

    // The operator clears it: the reported layout comes back, the end date
    // locked when the end of the course was notified.
    sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = 1001");
    c<QCheckBox>("chkNonRendicontato")->setChecked(false);
    EXPECT_TRUE(r.datiModificati());
    EXPECT_EQ(testo("txtDataFineGG") + "/" + testo("txtDataFineMM") + "/" + testo("txtDataFineAA"), "31/07/2009");
    EXPECT_FALSE(c("txtDataFineGG")->isEnabled());
    EXPECT_FALSE(c("lblFineCorso")->isHidden());
    for (const char* nome : {"Frame10", "Frame9", "Frame7", "Frame11", "frVA_C"})
        EXPECT_FALSE(c(nome)->isHidden()) << nome;
    EXPECT_TRUE(causale->isHidden());
    EXPECT_EQ(causale->currentIndex(), 0);
    EXPECT_EQ(testo("txtDataSopprGG"), "");
    EXPECT_TRUE(r.schedaAbilitata(1));
    // Ticking it again always brings tab 0 to the front.
    schede()->setCurrentIndex(1);
    c<QCheckBox>("chkNonRendicontato")->setChecked(true);
    EXPECT_EQ(schede()->currentIndex(), 0);
}

TEST_F(Sez1_ConsuntivoTest, DatesCompletedWhenLeft) {
    buildSez1();
    apri(kCorso, kPrincipale);
    const struct {
        const char* box;
        const char* typed;
        const char* left;
    } cases[] = {
        {"txtDataFineAA", "81", "1981"}, {"txtDataFineAA", "80", "2080"},    {"txtDataFineAA", "05", "2005"},
        {"txtDataFineAA", "5", "5"},     {"txtDataSopprAA", "2005", "2005"}, {"txtDataFineGG", "7", "07"},
        {"txtDataSopprMM", "3", "03"},   {"txtDataFineMM", "", ""},
    };
    for (const auto& k : cases) {
        scriviEdEsci(k.box, k.typed);
        EXPECT_EQ(testo(k.box), k.left) << k.box << " " << k.typed;
    }
    EXPECT_TRUE(Sez1_Consuntivo::instance().datiModificati());
}

TEST_F(Sez1_ConsuntivoTest, HourTotalsByLayoutAndKeyFilters) {
    buildSez1();
    g_Decentrato = "P";
    sql("UPDATE Corsi SET OreTeoria = 100, OrePratica = Null, OreStage = 50 WHERE IdAttivita = 1001");
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    EXPECT_FALSE(c("frameSuddivisioneOre40")->isHidden());
    EXPECT_FALSE(c("txtTotOre_C")->isEnabled());
    EXPECT_TRUE(c("txtTotOreT_C")->isEnabled());
    EXPECT_EQ(testo("txtTotOreP_C"), "0");
    // Typing: the part formatted as it grows, the total recomputed.
    auto* teoria = c<QLineEdit>("txtTotOreT_C");
    teoria->clear();
    c<QLineEdit>("txtTotOreP_C")->clear();
    c<QLineEdit>("txtTotOreS_C")->clear();
    EXPECT_EQ(testo("txtTotOre_C"), "");
    teoria->setFocus();
    QTest::keyClicks(teoria, "1500");
    EXPECT_EQ(teoria->text(), "1.500");
    EXPECT_EQ(teoria->cursorPosition(), 5);
    EXPECT_EQ(testo("txtTotOre_C"), "1.500");
    teoria->setText("10");
    c<QLineEdit>("txtTotOreS_C")->setText("5");
    EXPECT_EQ(testo("txtTotOre_C"), "15");
    EXPECT_TRUE(w.datiModificati());

    // A letter or a point is refused with the message; a comma passes;
    // Enter does nothing.
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico").withIcon(kl::Icon::Information);
    QTest::keyClick(teoria, Qt::Key_A);
    dialogs.expectMessage("Carattere non numerico");
    QTest::keyClick(teoria, Qt::Key_Period);
    dialogs.verify();
    EXPECT_EQ(teoria->text(), "10");
    QTest::keyClick(teoria, Qt::Key_Return);
    EXPECT_EQ(teoria->text(), "10");

    chiudi();

    // The recognised parts start from the stated ones and give their total;
    // they do not count as the window's changes.
    g_ModoSezione = "RICONOSCIUTO";
    sql("UPDATE Corsi SET Rendicontato = 'S', RendOreTeoria = 10, RendOrePratica = Null, RendOreStage = 5, "
        "RendOre = 15 WHERE IdAttivita = 1001");
    Sez1_Consuntivo& r = apri(kCorso, kPrincipale);
    r.AbilitaOreRiconosciuto(true);
    EXPECT_FALSE(abilitato("txtDurata_R"));
    EXPECT_TRUE(abilitato("txtOreTeoria_R"));
    r.PreparaCampiRiconosciuto();
    EXPECT_EQ(testo("txtOreTeoria_R") + "|" + testo("txtOrePratica_R") + "|" + testo("txtOreStage_R") + "|" +
                  testo("txtDurata_R"),
              "10||5|15");
    c<QLineEdit>("txtOrePratica_R")->setText("1000");
    EXPECT_EQ(testo("txtDurata_R"), "1.015");
    EXPECT_FALSE(r.datiModificati());
    chiudi();
    g_ModoSezione = "CONSUNTIVO";
    // Other layouts type the total, formatted as it changes.
    g_Decentrato = "M";
    Sez1_Consuntivo& m = apri(kCorso, kPrincipale);
    EXPECT_TRUE(c("frameSuddivisioneOre40")->isHidden());
    EXPECT_TRUE(c("txtTotOre_C")->isEnabled());
    c<QLineEdit>("txtTotOre_C")->setText("12345");
    EXPECT_EQ(testo("txtTotOre_C"), "12.345");
    m.AbilitaOreRiconosciuto(false);
    for (const char* nome : {"txtDurata_R", "txtOreTeoria_R", "txtOrePratica_R", "txtOreStage_R"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
}

TEST_F(Sez1_ConsuntivoTest, TraineeTotals) {
    buildSez1();
    Sez1_Consuntivo& w = apri(kCorso, kPrincipale);
    c<QLineEdit>("txtMaschi_C")->setText("12");
    c<QLineEdit>("txtFemmine_C")->setText("abc");
    EXPECT_EQ(testo("txtTotAll_C"), "12");
    EXPECT_TRUE(w.datiModificati());
    c<QLineEdit>("txtMaschi_C")->setText("8");
    EXPECT_EQ(testo("txtTotAll_C"), "8");
    dialogs.expectMessage("Il numero complessivo di allievi non può superare 32767.");
    c<QLineEdit>("txtFemmine_C")->setText("32760");
    EXPECT_EQ(testo("txtTotAll_C"), "");
}

// Each reporting and certification state as the closing writes it on the
// selector, with the mode's work tables emptied.
TEST_F(Sez1_ConsuntivoTest, TheClosingCleanUp) {
    buildSez1();
    const struct {
        const char* modo;
        const char* campo;
        const char* valore;
        const char* testo;
        QColor colore;
    } cases[] = {
        {"CONSUNTIVO", "Rendicontato", "''", "CONSUNTIVO NON ANCORA COMPILATO PER L'ATTIVITA' FORMATIVA",
         QColor(255, 0, 0)},
        {"CONSUNTIVO", "Rendicontato", "'N'", "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE",
         QColor(255, 128, 0)},
        {"CONSUNTIVO", "Rendicontato", "'S'", "ATTIVITA' FORMATIVA RENDICONTATA", QColor(0, 128, 0)},
        {"CONSUNTIVO", "Rendicontato", "'X'", "SITUAZIONE DI RENDICONTO NON RILEVABILE", QColor(255, 128, 0)},
        {"RICONOSCIUTO", "Certificato", "''", "ATTIVITA' FORMATIVA NON ANCORA CERTIFICATA", QColor(255, 0, 0)},
        {"RICONOSCIUTO", "Certificato", "'S'", "ATTIVITA' FORMATIVA CERTIFICATA", QColor(0, 128, 0)},
        {"RICONOSCIUTO", "Certificato", "'N'", "SITUAZIONE DI CERTIFICAZIONE NON RILEVABILE", QColor(255, 128, 0)},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.campo) + " " + k.valore);
        g_ModoSezione = k.modo;
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '' WHERE IdAttivita = 1001");
        // The consuntivo's work copy is loaded from its saved row in both modes.
        for (const char* tabella : {"Consuntivi", "Riconosciuti_Provvi"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M) VALUES "
                               "(1001, 1001, 2, 1)")
                    .arg(QLatin1String(tabella)));
        apri(kCorso, kPrincipale);
        sql(QStringLiteral("UPDATE Corsi SET %1 = %2 WHERE IdAttivita = 1001")
                .arg(QLatin1String(k.campo), QLatin1String(k.valore)));
        chiudi();
        QLabel* stato = Sez1_SelCorso::instance().lblRendicontato();
        EXPECT_EQ(stato->text(), k.testo);
        EXPECT_EQ(stato->palette().color(QPalette::WindowText), k.colore);
        const bool riconosciuto = QLatin1String(k.modo) == QLatin1String("RICONOSCIUTO");
        EXPECT_EQ(number("SELECT Count(*) FROM Consuntivi_Provvi"), riconosciuto ? 1 : 0);
        EXPECT_EQ(number("SELECT Count(*) FROM Riconosciuti_Provvi"), riconosciuto ? 0 : 1);
        for (const char* tabella : {"Consuntivi", "Consuntivi_Provvi", "Riconosciuti_Provvi"})
            sql(QStringLiteral("DELETE * FROM %1").arg(QLatin1String(tabella)));
    }
}

TEST_F(Sez1_ConsuntivoTest, FatalEnds) {
    buildSez1();
    // A missing final-report row of a new statement.
    sql("DELETE * FROM Rendiconti");
    dialogs
        .expectMessage(
            "ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
            "riportando questo messaggio")
        .withTitle("Impostazione Criteri di Rendiconto")
        .withIcon(kl::Icon::Critical);
    g_IdAttivita = kCorso;
    g_TipologiaCorso = kPrincipale;
    EXPECT_THROW(Sez1_Consuntivo::instance().showModeless(), kl::ProgramEnded);
    chiudi();
}

// An activity missing from Corsi is never shown with another's row: the
// error is told and the window stays read-only; closing it leaves the
// selector's line as it was.
TEST_F(Sez1_ConsuntivoTest, AnActivityMissingFromCorsiIsToldAndLockedOut) {
    buildSez1();
    dialogs.expectMessage("Sez1_Consuntivo - 3021 - Nessun record corrente.").withIcon(kl::Icon::Critical);
    apri(4711, kPrincipale);
    dialogs.verify();
    for (const char* nome : {"CmdConfer", "txtTotOre_C", "chkNonRendicontato", "cmdCancella"})
        EXPECT_FALSE(c(nome)->isEnabled()) << nome;
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    Sez1_SelCorso::instance().lblRendicontato()->setText("prima");
    chiudi();
    EXPECT_EQ(Sez1_SelCorso::instance().lblRendicontato()->text(), "prima");
}

TEST_F(Sez1_ConsuntivoTest, AnUnknownDirectiveStructureEndsTheProgram) {
    buildSez1();
    g_StrutturaProgetto = "X";
    dialogs.expectMessage(
        "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
        "messaggio.");
    g_IdAttivita = kCorso;
    g_TipologiaCorso = kPrincipale;
    EXPECT_THROW(Sez1_Consuntivo::instance().showModeless(), kl::ProgramEnded);
    g_StrutturaProgetto = "N";
    chiudi();
}

}  // namespace
