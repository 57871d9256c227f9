#include "core/Globals.h"
#include "menu/OpzioniUtente.h"
#include "menu/windows/frmOpzioni.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/widgets/Forms.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using kl::test::errorNumberOf;

namespace {

const char* const kChiavi[] = {"E-Mail", "OptSottolinea", "OptAumenta", "OptCambia"};

QString letta(const char* chiave) { return kl::GetSetting("FP", "KL5500", chiave, "<assente>"); }

// A settings store of its own, the options globals off.
class frmOpzioniTest : public ::testing::Test {
protected:
    frmOpzioniTest() {
        kl::setSettingsFolder(folder.path());
        g_OptSottolinea = g_OptAumenta = g_OptCambia = false;
        g_EmailValida = false;
    }
    ~frmOpzioniTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
    }

    static void salva(const char* chiave, const QString& valore) { kl::SaveSetting("FP", "KL5500", chiave, valore); }
    static frmOpzioni& finestra() { return frmOpzioni::instance(); }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static Qt::CheckState stato(const char* nome) { return c<QCheckBox>(nome)->checkState(); }

    TempFolder folder;
};

TEST_F(frmOpzioniTest, ControlsCaptionsAndPlacesAreTheDesignedOnes) {
    frmOpzioni& w = finestra();
    EXPECT_EQ(w.windowTitle(), "Opzioni");
    EXPECT_EQ(w.size(), QSize(341, 186));  // 5115 x 2790 twips
    EXPECT_EQ(w.font().family(), "Tahoma");
    EXPECT_EQ(c<QGroupBox>("fRete")->title(), "Rete");
    EXPECT_EQ(c<QGroupBox>("fRete")->geometry(), QRect(3, 9, 334, 62));
    EXPECT_EQ(c<QLabel>("Label2")->text(), "E-mail");
    EXPECT_EQ(c<QLineEdit>("txtEmail")->geometry(), QRect(42, 27, 280, 19));
    EXPECT_EQ(c<QLineEdit>("txtEmail")->parentWidget(), c("fRete"));
    EXPECT_EQ(c<QGroupBox>("Frame1")->title(), "Visualizzazione testo al passaggio del mouse");
    EXPECT_EQ(c<QGroupBox>("Frame1")->geometry(), QRect(3, 75, 334, 64));
    const struct {
        const char* nome;
        const char* testo;
    } caselle[] = {{"ckSottolinea", "Sottolinea"}, {"ckAumenta", "Aumenta dimensione"}, {"ckCambia", "Cambia colore"}};
    for (const auto& k : caselle) {
        EXPECT_EQ(c<QCheckBox>(k.nome)->text(), k.testo);
        EXPECT_EQ(c<QCheckBox>(k.nome)->parentWidget(), c("Frame1"));
    }
    EXPECT_EQ(c<QPushButton>("cmdSalva")->text(), "Salva");
    EXPECT_EQ(c<QPushButton>("cmdSalva")->geometry(), QRect(6, 152, 70, 21));
    EXPECT_EQ(c<QPushButton>("cmdAnnulla")->text(), "Annulla");
    EXPECT_EQ(c<QPushButton>("cmdAnnulla")->geometry(), QRect(78, 152, 70, 21));
    // The mail-server choice is there but never shown.
    EXPECT_EQ(c<QRadioButton>("optMioServ")->text(), "Il proprio server");
    for (const char* nascosto : {"optServVMT", "optServVMTINT", "optMioServ", "txtMioServ"})
        EXPECT_FALSE(c(nascosto)->isVisibleTo(&w)) << nascosto;
}

TEST_F(frmOpzioniTest, TabGoesThroughTheShownFieldsThenTheButtons) {
    frmOpzioni& w = finestra();
    QStringList ordine;
    QWidget* primo = c("txtEmail");
    QWidget* corrente = primo;
    do {
        if ((corrente->focusPolicy() & Qt::TabFocus) && corrente->isVisibleTo(&w)) ordine << corrente->objectName();
        corrente = corrente->nextInFocusChain();
    } while (corrente != primo && ordine.size() < 20);
    EXPECT_EQ(ordine, (QStringList{"txtEmail", "ckSottolinea", "ckAumenta", "ckCambia", "cmdSalva", "cmdAnnulla"}));
}

TEST_F(frmOpzioniTest, LoadTakesTheStoredValuesOrTheDefaults) {
    EXPECT_EQ(finestra().helpContext(), 1200);
    EXPECT_EQ(c<QLineEdit>("txtEmail")->text(), "Indirizzo e-mail...");
    EXPECT_EQ(stato("ckSottolinea"), Qt::Unchecked);
    EXPECT_EQ(stato("ckAumenta"), Qt::Unchecked);
    EXPECT_EQ(stato("ckCambia"), Qt::Checked);
    EXPECT_FALSE(finestra().Modificato());  // although filling the fields changed them
    finestra().unload();

    salva("E-Mail", "mario.rossi@esempio.it");
    salva("OptSottolinea", "1");
    salva("OptAumenta", "2");
    salva("OptCambia", "0");
    EXPECT_EQ(c<QLineEdit>("txtEmail")->text(), "mario.rossi@esempio.it");
    EXPECT_EQ(stato("ckSottolinea"), Qt::Checked);
    EXPECT_EQ(stato("ckAumenta"), Qt::PartiallyChecked);
    EXPECT_EQ(stato("ckCambia"), Qt::Unchecked);
    EXPECT_FALSE(finestra().Modificato());
}

TEST_F(frmOpzioniTest, AStoredOptionThatNoCheckBoxCanHoldStopsTheLoad) {
    salva("OptCambia", "5");
    EXPECT_EQ(errorNumberOf([] { finestra(); }), 380);
    salva("OptCambia", "sì");
    EXPECT_EQ(errorNumberOf([] { finestra(); }), 13);
    EXPECT_FALSE(frmOpzioni::isLoaded());
}

TEST_F(frmOpzioniTest, AnnullaWithoutChangesClosesWithoutAskingOrWriting) {
    ScriptedDialogs dlg;  // any box would fail the test
    c<QPushButton>("cmdAnnulla")->click();
    EXPECT_FALSE(frmOpzioni::isLoaded());
    for (const char* chiave : kChiavi) EXPECT_EQ(letta(chiave), "<assente>") << chiave;
}

// Escape is the cancel command's key: after a change it asks as "Annulla"
// does, and closes.
TEST_F(frmOpzioniTest, EscapeCancelsAsAnnullaDoes) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Salvare le modifiche effettuate?").withTitle("Salvataggio").answer(kl::Answer::No);
    finestra().show();
    c<QCheckBox>("ckAumenta")->click();
    QTest::keyClick(c("txtEmail"), Qt::Key_Escape);
    EXPECT_FALSE(frmOpzioni::isLoaded());
    EXPECT_EQ(letta("OptAumenta"), "<assente>");
}

TEST_F(frmOpzioniTest, TickingAndUntickingCountsAsAChangeAndAnnullaAsks) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Salvare le modifiche effettuate?")
        .withTitle("Salvataggio")
        .withIcon(kl::Icon::Information)
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    c<QCheckBox>("ckAumenta")->click();
    c<QCheckBox>("ckAumenta")->click();
    EXPECT_TRUE(finestra().Modificato());
    c<QPushButton>("cmdAnnulla")->click();
    EXPECT_FALSE(frmOpzioni::isLoaded());
    for (const char* chiave : kChiavi) EXPECT_EQ(letta(chiave), "<assente>") << chiave;
    EXPECT_FALSE(g_OptAumenta);
}

TEST_F(frmOpzioniTest, SalvaWritesTheFourSettingsAndGivesTheMenuItsOptions) {
    salva("E-Mail", "mario.rossi@esempio.it");
    c<QCheckBox>("ckSottolinea")->click();
    c<QCheckBox>("ckCambia")->click();
    c<QPushButton>("cmdSalva")->click();
    EXPECT_FALSE(frmOpzioni::isLoaded());
    EXPECT_EQ(letta("E-Mail"), "mario.rossi@esempio.it");
    EXPECT_EQ(letta("OptSottolinea"), "1");
    EXPECT_EQ(letta("OptAumenta"), "0");
    EXPECT_EQ(letta("OptCambia"), "0");
    EXPECT_TRUE(g_OptSottolinea);
    EXPECT_FALSE(g_OptAumenta);
    EXPECT_FALSE(g_OptCambia);
    EXPECT_TRUE(g_EmailValida);
}

TEST_F(frmOpzioniTest, AGreyedOptionIsStoredAsTwoAndCountsAsOn) {
    salva("E-Mail", "mario.rossi@esempio.it");
    salva("OptAumenta", "2");
    c<QPushButton>("cmdSalva")->click();
    EXPECT_EQ(letta("OptAumenta"), "2");
    EXPECT_TRUE(g_OptAumenta);
}

TEST_F(frmOpzioniTest, AnInvalidAddressBlocksTheWholeSave) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Salvare le modifiche effettuate?").answer(kl::Answer::Yes);
    dlg.expectMessage("L'indirizzo e-mail non può contenere spazi all'inizio, alla fine o internamente.")
        .withTitle("Indirizzo e-mail")
        .withIcon(kl::Icon::Information);
    c<QCheckBox>("ckAumenta")->click();  // only a display option: the default text is no address
    c<QPushButton>("cmdAnnulla")->click();
    EXPECT_TRUE(frmOpzioni::isLoaded());
    EXPECT_TRUE(finestra().Modificato());
    for (const char* chiave : kChiavi) EXPECT_EQ(letta(chiave), "<assente>") << chiave;
    EXPECT_FALSE(g_OptAumenta);

    dlg.expectMessage("E' indispensabile indicare un indirizzo e-mail.");
    c<QLineEdit>("txtEmail")->clear();
    c<QPushButton>("cmdSalva")->click();
    EXPECT_TRUE(frmOpzioni::isLoaded());
    EXPECT_EQ(letta("E-Mail"), "<assente>");
}

TEST_F(frmOpzioniTest, ClosingTheWindowNeitherAsksNorSaves) {
    ScriptedDialogs dlg;
    c<QLineEdit>("txtEmail")->setText("mario.rossi@esempio.it");
    EXPECT_TRUE(finestra().close());
    EXPECT_FALSE(frmOpzioni::isLoaded());
    EXPECT_EQ(letta("E-Mail"), "<assente>");
}

TEST_F(frmOpzioniTest, ShownModallyItReturnsWhenSaved) {
    QTimer::singleShot(0, [] {
        c<QLineEdit>("txtEmail")->setText("mario.rossi@esempio.it");
        c<QPushButton>("cmdSalva")->click();
    });
    finestra().showModal();
    EXPECT_FALSE(frmOpzioni::isLoaded());
    EXPECT_EQ(letta("E-Mail"), "mario.rossi@esempio.it");
    EXPECT_EQ(letta("OptCambia"), "1");
    EXPECT_TRUE(g_OptCambia);
}

}  // namespace
