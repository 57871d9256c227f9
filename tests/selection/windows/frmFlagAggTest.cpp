#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/frmFlagAgg.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class frmFlagAggTest : public ::testing::Test {
protected:
    frmFlagAggTest() {
        g_SceltaScarico.clear();
        g_Quadrimestre = "1";
    }
    ~frmFlagAggTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_SceltaScarico.clear();
        g_Quadrimestre.clear();
    }
    template <class T>
    static T* c(const char* nome) {
        return frmFlagAgg::instance().control<T>(nome);
    }
    // Chooses the option and presses OK.
    static QString scelta(const char* opzione) {
        if (opzione) c<QRadioButton>(opzione)->setChecked(true);
        c<QPushButton>("cmdOK")->click();
        EXPECT_FALSE(frmFlagAgg::isLoaded());
        return g_SceltaScarico;
    }

    ScriptedDialogs dialogs;
};

TEST_F(frmFlagAggTest, CaptionsAndTheOptionSelectedAtEveryShowing) {
    EXPECT_EQ(c<QLabel>("LblCognome")->text(), "Selezionare il tipo di scarico dati desiderato");
    EXPECT_EQ(c<QRadioButton>("optPratica")->text(), "Scarica Pratica");
    EXPECT_EQ(c<QRadioButton>("optAggiorna")->text(), "Aggiorna Base Dati");
    EXPECT_EQ(c<QRadioButton>("optDPSchiusura")->text(), "Ripristino dati DPS chiusura");
    EXPECT_TRUE(c<QLabel>("lbloptDPS99")->text().endsWith("(lo scarico avviene per la pratica selezionata)."));
    EXPECT_EQ(c<QPushButton>("cmdOK")->text(), "OK");
    EXPECT_EQ(c<QPushButton>("cmdAnnulla")->text(), "Annulla");
    EXPECT_EQ(frmFlagAgg::instance().helpContext(), 18000);
    EXPECT_TRUE(c<QRadioButton>("optPratica")->isChecked());
    c<QRadioButton>("optAggiorna")->setChecked(true);
    frmFlagAgg::instance().unload();
    EXPECT_TRUE(c<QRadioButton>("optPratica")->isChecked());
}

TEST_F(frmFlagAggTest, TheThreeChoices) {
    EXPECT_EQ(scelta(nullptr), "PRATICA");
    EXPECT_EQ(scelta("optAggiorna"), "TABELLE");
    EXPECT_EQ(scelta("optPratica"), "PRATICA");
    g_Quadrimestre = "C";
    EXPECT_EQ(scelta("optDPSchiusura"), "DPS99");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(frmFlagAggTest, TheClosingDeclarationOnlyFromTheClosingPeriod) {
    g_Quadrimestre = "3";
    dialogs
        .expectMessage(
            "Per poter attivare questo scarico è necessario che  il periodo selezionato sia quello di "
            "chiusura.")
        .withButtons(kl::Buttons::Ok)
        .withIcon(kl::Icon::None);
    EXPECT_EQ(scelta("optDPSchiusura"), "Annulla");
    dialogs.verify();
}

TEST_F(frmFlagAggTest, CancellingLeavesNoChoice) {
    g_SceltaScarico = "PRATICA";
    c<QPushButton>("cmdAnnulla")->click();
    EXPECT_FALSE(frmFlagAgg::isLoaded());
    EXPECT_EQ(g_SceltaScarico, "");
    // Closed from its title bar: what the menu set stays.
    g_SceltaScarico = "";
    frmFlagAgg::instance().close();
    EXPECT_FALSE(frmFlagAgg::isLoaded());
    EXPECT_EQ(g_SceltaScarico, "");
}

}  // namespace
