#include "../SelectionFixture.h"

#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/SelCorso.h"
#include "selection/windows/SituazioneCorsi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace kl::test;

namespace {

// Runs `then` once the status pop-up is up (its handler shows it modally,
// after letting pending events run).
void onceThePopUpIsUp(const std::function<void()>& then) {
    QTimer::singleShot(20, [then] {
        if (!SituazioneCorsi::isLoaded() || !SituazioneCorsi::instance().isVisible())
            onceThePopUpIsUp(then);
        else
            then();
    });
}

// The declaration window, standing in: counts its openings, records the
// activity it was opened on and, while asked to, sets g_RiapriConsuntivo
// before closing itself (as after deleting the activity's declaration).
struct DeclarationTrace {
    QList<qint32> openedOn;
    QList<bool> automatic;
    int reopenRequests = 0;
};
DeclarationTrace& declarationTrace() {
    static DeclarationTrace t;
    return t;
}

class frmDichiarazioneStandIn : public kl::Form<frmDichiarazioneStandIn> {
public:
    frmDichiarazioneStandIn() = default;

protected:
    void onActivate() override {
        QTimer::singleShot(0, this, [this] {
            DeclarationTrace& t = declarationTrace();
            t.openedOn << g_IdAttivita;
            t.automatic << g_RiaperturaAutomatica;
            g_RiaperturaAutomatica = false;
            if (t.reopenRequests > 0) {
                --t.reopenRequests;
                g_RiapriConsuntivo = true;
            }
            unload();
        });
    }
};

class SelCorsoTest : public SelectionFixture {
protected:
    SelCorsoTest() {
        declarationTrace() = {};
        SelCorso::impostaDichiarazioneCosti([]() -> kl::Window& { return frmDichiarazioneStandIn::instance(); });
    }
    ~SelCorsoTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SelCorso::impostaDichiarazioneCosti({});
    }

    SelCorso& shown() {
        SelCorso& w = SelCorso::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* name) {
        return SelCorso::instance().control<T>(name);
    }
    static void choose(int line) { SelCorso::instance().cmbCorsi()->setCurrentIndex(line); }
    static QColor colour(const char* name) { return c<QLabel>(name)->palette().color(QPalette::WindowText); }
};

TEST_F(SelCorsoTest, TheWorkingContextAndTheListAtTheFirstActivation) {
    build();
    g_NumProtAtto = "004512";
    SelCorso& w = shown();
    EXPECT_EQ(w.windowTitle(), "Selezione Attività Formativa");
    EXPECT_EQ(w.helpContext(), 6100);
    EXPECT_EQ(c<QLabel>("Label12")->text(), "Quadrimestre");
    EXPECT_EQ(c<QLabel>("lblQuadrimestre")->text(), "1");
    EXPECT_EQ(c<QLabel>("lblAnnoSolare")->text(), "2009");
    EXPECT_EQ(c<QLabel>("lblAnnoGestione")->text(), "2009");
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
    EXPECT_EQ(c<QLabel>("lblNumDetermina")->text(), "1234/2009");
    EXPECT_EQ(c<QLabel>("lblDataDetermina")->text(), "15/01/2009");
    EXPECT_EQ(c<QLabel>("lblNumProtAttoAdes")->text(), "004512");
    EXPECT_EQ(c<QLabel>("lblCombo")->text(), "Num. Corso - Anno di inizio - Accorp. - Tipo Attività - Denominazione");
    EXPECT_TRUE(c("Frame1")->isHidden());
    EXPECT_TRUE(c<QRadioButton>("optDichiarazioneCosti")->isChecked());

    QComboBox* list = w.cmbCorsi();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "");
    EXPECT_EQ(list->itemText(3), "2 - 2009 - 0 - I - Sostegno allievi disabili - Operatore della ristorazione");
    EXPECT_EQ(w.IdAttivitaElenco(), (QList<qint32>{0, 1001, 1002, 1003}));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(w.lblRendicontato()->text(), "");
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_TRUE(c("LblMsg")->isHidden());
    EXPECT_TRUE(c("FrmMaturati")->isHidden());
    EXPECT_TRUE(c("CmdCompAutoDPS")->isHidden());
    EXPECT_TRUE(c("CmdCancellaDPS")->isHidden());
    EXPECT_FALSE(c("lblComp")->isHidden());
    EXPECT_TRUE(g_PrimaAttivazioneSelCorso);
    EXPECT_FALSE(g_PrimaAttivazioneAnagrafe);
}

TEST_F(SelCorsoTest, TheDebugCommandsOnlyForTheExactCommandLine) {
    build();
    kl::setRawCommandLine("debug");
    EXPECT_TRUE(c("CmdCompAutoDPS")->isHidden());
    SelCorso::instance().unload();
    kl::setRawCommandLine("DEBUG");
    EXPECT_FALSE(c("CmdCompAutoDPS")->isHidden());
    EXPECT_FALSE(c("CmdCancellaDPS")->isHidden());
    EXPECT_EQ(c<QPushButton>("CmdCompAutoDPS")->text(), "Compilazione Auto DPS 99 Edizioni");
    EXPECT_EQ(c<QPushButton>("CmdCancellaDPS")->text(), "Cancella DPS 99 Edizioni");

    // The commands' own refusals (here: a periodic declaration).
    shown();
    dialogs.expectMessage("Questa funzionalità è attiva solo per la DPS DI CHIUSURA.").withIcon(kl::Icon::None);
    c<QPushButton>("CmdCompAutoDPS")->click();
    dialogs.expectMessage("Questa funzionalità al momento è attiva solo per la direttiva 82 e simili.");
    c<QPushButton>("CmdCancellaDPS")->click();
    dialogs.verify();
}

TEST_F(SelCorsoTest, ChoosingALineShowsItsStateAndComponent) {
    build();
    declare(fixture::kCorso);
    shown();
    choose(1);
    EXPECT_EQ(g_IdAttivita, fixture::kCorso);
    EXPECT_EQ(c<QLabel>("lblRendicontato")->text(), "DICHIARAZIONE COSTI EFFETTUATA");
    EXPECT_EQ(colour("lblRendicontato"), QColor(0, 128, 0));
    EXPECT_EQ(c<QLabel>("lblComp")->text(), "1");
    EXPECT_EQ(c<QLabel>("lblDenComp")->text(), "Sede formativa di Torino - SF - Via Po 12");
    EXPECT_EQ(c<QComboBox>("cmbCorsi")->toolTip(), "1 - 2009 - 0 - C - Operatore della ristorazione");
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());

    choose(3);
    EXPECT_EQ(c<QLabel>("lblRendicontato")->text(), "DICHIARAZIONE COSTI NON ANCORA EFFETTUATA");
    EXPECT_EQ(colour("lblRendicontato"), QColor(255, 0, 0));
    EXPECT_TRUE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(g_IdCorsoPadre, fixture::kCorso);

    choose(0);
    EXPECT_EQ(c<QLabel>("lblRendicontato")->text(), "");
    EXPECT_EQ(c<QLabel>("lblComp")->text(), "");
    EXPECT_EQ(c<QLabel>("lblDenComp")->text(), "");
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
}

TEST_F(SelCorsoTest, ConfirmingTheEmptyLine) {
    build();
    shown();
    dialogs.expectMessage("Selezionare un'attività formativa")
        .withTitle("Selezione Attività Formativa")
        .withIcon(kl::Icon::Critical);
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(declarationTrace().openedOn.isEmpty());
}

TEST_F(SelCorsoTest, TheDeclarationWindowIsReopenedOnTheSameLineWithEveryRuleAgain) {
    build();
    declare(fixture::kCorso);
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S', RegoleDecurtParam = '5.8.5.' WHERE IdAttivita = 1002");
    shown();
    choose(2);
    declarationTrace().reopenRequests = 1;
    const QString m7 = QStringLiteral(
        "ATTENZIONE: in riferimento alla nota regionale del 30/03/2006 relativa alle spese di certificazione "
        "rendiconti, il totale approvato/maturato del corso risulta decurtato a seguito della riduzione dei valori "
        "dei parametri di spesa approvati.");
    dialogs.expectMessage(m7);
    dialogs.expectMessage(m7);  // the rules run again before the reopening
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(declarationTrace().openedOn, (QList<qint32>{1002, 1002}));
    EXPECT_EQ(declarationTrace().automatic, (QList<bool>{false, true}));
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(g_CorsoSelezParte2, 1);
    EXPECT_EQ(g_IdCorsoPrincipaleCorrente, fixture::kCorso);
}

TEST_F(SelCorsoTest, ARefusedChoiceOpensNothing) {
    build();
    shown();
    choose(2);
    dialogs.expectMessageContaining("Gestire prima il corso principale.");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_TRUE(declarationTrace().openedOn.isEmpty());
    EXPECT_EQ(SelCorso::instance().cmbCorsi()->currentIndex(), 2);
}

TEST_F(SelCorsoTest, TheWholeDossierDeclaredShowsTheNoteAndTheMaturato) {
    build();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, fixture::kIntervento}) declare(id);
    shown();
    EXPECT_FALSE(c("LblMsg")->isHidden());
    EXPECT_EQ(c<QLabel>("LblMsg")->text(),
              "1° quadrimestre 2009: dichiarazione dei costi completata per la pratica 2009/1234\r\n E' possibile "
              "stampare l'Autocertificazione Spese");
    EXPECT_FALSE(c("FrmMaturati")->isHidden());
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());
    EXPECT_EQ(c<QLabel>("Label11")->text(), "Maturato pubblico per il quadrimestre:");
    EXPECT_FALSE(c("txtMaturatoA")->isHidden());
    EXPECT_EQ(c<QLineEdit>("txtMaturatoQE")->text(), "0,00") << "no values declared";
    EXPECT_EQ(c<QLineEdit>("txtMaturatoQ")->text(), "0");
    EXPECT_EQ(c<QLineEdit>("txtMaturatoAE")->text(), "0,00");
    QProgressBar* progress = c<QProgressBar>("ProgressBar1");
    EXPECT_EQ(progress->maximum(), 8);
    EXPECT_EQ(progress->value(), 7) << "one step per activity of each total";
}

TEST_F(SelCorsoTest, TheTotalsAreRecomputedAtEachActivationUntilAPopUpCloses) {
    build();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, fixture::kIntervento}) declare(id);
    shown();
    QLineEdit* box = c<QLineEdit>("txtMaturatoQE");
    EXPECT_EQ(box->text(), "0,00");

    // The declaration window closes: the activation computes them again.
    box->setText("stale");
    choose(1);
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(declarationTrace().openedOn, QList<qint32>{1001});
    EXPECT_EQ(box->text(), "0,00");

    // The status pop-up clears the flag before the activation runs.
    box->setText("stale");
    // The handler lets pending events run before it shows the pop-up: the
    // user closes it once it is up.
    QString caller;
    bool hourglassWhileUp = true;
    onceThePopUpIsUp([&] {
        caller = g_ChiamanteSituazioneCorsi;
        hourglassWhileUp = QGuiApplication::overrideCursor() != nullptr;
        SituazioneCorsi::instance().unload();
    });
    c<QPushButton>("CmdSituazione")->click();
    EXPECT_EQ(caller, "SELCORSO");
    EXPECT_FALSE(hourglassWhileUp) << "the pop-up puts the normal pointer back";
    EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    EXPECT_EQ(box->text(), "stale");
    EXPECT_FALSE(c("LblMsg")->isHidden()) << "the completion note is refreshed all the same";
}

TEST_F(SelCorsoTest, ClosedWhileThePopUpIsOnItsWayItLastsUntilTheHandlerHasRun) {
    build();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, fixture::kIntervento}) declare(id);
    const QPointer<SelCorso> w(&shown());
    // The user closes the selector in the turn the handler gives the loop
    // before the pop-up; the handler goes on with it: the pop-up, then the
    // activation steps.
    QTimer::singleShot(0, w, [w] { w->close(); });
    bool popUpShown = false;
    onceThePopUpIsUp([&] {
        popUpShown = true;
        SituazioneCorsi::instance().unload();
    });
    w->control<QPushButton>("CmdSituazione")->click();
    EXPECT_TRUE(popUpShown);
    ASSERT_TRUE(w) << "not destroyed under its handler";
    EXPECT_TRUE(w->isUnloaded());
    EXPECT_FALSE(SelCorso::isLoaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "destroyed once the handler has returned";
}

TEST_F(SelCorsoTest, TheClosingDeclarationShowsOnlyThePeriodTotal) {
    build();
    period("C");
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, fixture::kIntervento}) declare(id, 2009, 99);
    shown();
    EXPECT_EQ(c<QLabel>("Label12")->text(), "CHIUSURA");
    EXPECT_EQ(c<QLabel>("LblMsg")->text(),
              "Chiusura Anno Sol. 2009: chiusura completata per la pratica 2009/1234\r\n E' possibile stampare "
              "l'Autocertificazione di Chiusura");
    EXPECT_EQ(c<QLabel>("Label11")->text(), "Maturato pubblico rideterminato:");
    for (const char* hidden : {"Label8", "Label5", "Label13", "txtMaturatoA", "txtMaturatoAE"})
        EXPECT_TRUE(c(hidden)->isHidden()) << hidden;
    EXPECT_EQ(c<QLineEdit>("txtMaturatoQE")->text(), "0,00");
    EXPECT_EQ(c<QLineEdit>("txtMaturatoAE")->text(), "");
    choose(1);
    EXPECT_EQ(c<QLabel>("lblRendicontato")->text(), "DICHIARAZIONE DI CHIUSURA EFFETTUATA");
}

TEST_F(SelCorsoTest, MultiOperatorDirectivesHideTheComponent) {
    build();
    g_DirettivaMultiop = true;
    shown();
    for (const char* name : {"Label19", "Shape14", "Shape15", "lblComp", "lblDenComp"})
        EXPECT_TRUE(c(name)->isHidden()) << name;
}

TEST_F(SelCorsoTest, ClosingRemovesTheEmptyDeclarationOfAnUndeclaredProject) {
    addActivity(1011, "P").set("ProgrAttivita", 4);
    addActivity(1012, "C").set("ProgrAttivita", 4).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1011);
    dossier.addApprovedItem(1011, 2, 1, 60.00, 100, 6000.00);
    build();
    structure("S");
    SelCorso& w = shown();
    const int line = w.IdAttivitaElenco().indexOf(1012);
    ASSERT_GT(line, 0);
    choose(line);
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(declarationTrace().openedOn, QList<qint32>{1012});
    EXPECT_EQ(declarationRows(1011), "1/1/1") << "the project's empty declaration";
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(SelCorso::isLoaded());
    EXPECT_EQ(declarationRows(1011), "0/0/0") << "its edition was not declared";
}

}  // namespace
