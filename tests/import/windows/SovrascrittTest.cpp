// The overwrite question: the row it names and the answer of each button.

#include "import/windows/Sovrascritt.h"

#include "import/OverwriteQuestion.h"
#include "platform/ui/widgets/Forms.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class SovrascrittTest : public ::testing::Test {
protected:
    SovrascrittTest() {
        g_SovrProgrAttivita = "0012";
        g_SovrAnnoInizio = "2003";
        g_SovrProgrAccorp = "0";
        g_SovrAnnGest = "2003";
        g_SovrQuadrimestre = "C";
        g_SovrAnnoSolare = "2004";
        g_RispostaSovrascrittura.clear();
    }
    ~SovrascrittTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows the window modally and, once it is up, runs the user's action.
    void mostra(const std::function<void(Sovrascritt&)>& utente) {
        QTimer::singleShot(0, [utente] { utente(Sovrascritt::instance()); });
        Sovrascritt::instance().showModal();
        EXPECT_FALSE(Sovrascritt::isLoaded());
    }

    ScriptedDialogs dialogs;
};

TEST_F(SovrascrittTest, TheWindowNamesTheRowAndEachButtonGivesItsAnswer) {
    const QList<QPair<const char*, QString>> bottoni = {{"cmdSi", "SI"}, {"cmdNo", "NO"}, {"cmdSiTutti", "TUTTI"}};
    for (const auto& [bottone, risposta] : bottoni) {
        g_RispostaSovrascrittura.clear();
        mostra([bottone = bottone](Sovrascritt& w) {
            EXPECT_EQ(w.windowTitle(), "Avviso di sovrascrittura");
            EXPECT_EQ(w.control<QLabel>("Label2")->text(), "(attività: 0012-2003-0-2003, quadrimestre: C-2004)");
            w.control<QPushButton>(bottone)->click();
        });
        EXPECT_EQ(g_RispostaSovrascrittura, risposta) << bottone;
    }
}

TEST_F(SovrascrittTest, EachShowingNamesTheCurrentRowAndAFrameCloseAnswersNothing) {
    mostra([](Sovrascritt& w) { w.control<QPushButton>("cmdSi")->click(); });
    g_SovrQuadrimestre = "2";
    g_RispostaSovrascrittura.clear();
    mostra([](Sovrascritt& w) {
        EXPECT_EQ(w.control<QLabel>("Label2")->text(), "(attività: 0012-2003-0-2003, quadrimestre: 2-2004)");
        w.close();
    });
    EXPECT_EQ(g_RispostaSovrascrittura, "");
}

}  // namespace
