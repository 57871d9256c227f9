#include "core/Globals.h"
#include "platform/ui/widgets/Form.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/SelectorActivation.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What the two stand-in windows did.
struct Trace {
    int editorOpenings = 0;
    int reopenRequests = 0;  // openings of the editor that ask to be reopened
    int steps = 0;
    int depth = 0;
    int maxDepth = 0;
    int confirmations = 0;
    bool automaticSeen = false;  // g_RiaperturaAutomatica when the editor opened
};
Trace& trace() {
    static Trace t;
    return t;
}

// An editing window that, once shown, asks to be reopened (while requests
// remain) and closes itself.
class frmEditStandIn : public kl::Form<frmEditStandIn> {
public:
    frmEditStandIn() = default;

protected:
    void onActivate() override {
        QTimer::singleShot(0, this, [this] {
            Trace& t = trace();
            ++t.editorOpenings;
            if (t.editorOpenings > 1) t.automaticSeen = t.automaticSeen || g_RiaperturaAutomatica;
            g_RiaperturaAutomatica = false;
            if (t.reopenRequests > 0) {
                --t.reopenRequests;
                g_RiapriConsuntivo = true;
            }
            unload();
        });
    }
};

// A selector whose "Conferma" opens the editing window and whose activation
// reopens it when asked.
class frmSelectorStandIn : public kl::Form<frmSelectorStandIn> {
public:
    frmSelectorStandIn()
        : activation([this] {
              Trace& t = trace();
              ++t.steps;
              t.maxDepth = std::max(t.maxDepth, ++t.depth);
              RiapriSeRichiesto([this] { conferma->click(); });
              --t.depth;
          }) {
        conferma = new QPushButton(QStringLiteral("Conferma"), this);
        conferma->setObjectName(QStringLiteral("CmdConfer"));
        on(conferma, &QPushButton::clicked, [this] {
            ++trace().confirmations;
            activation.showModal(frmEditStandIn::instance());
        });
    }

    SelectorActivation activation;
    QPushButton* conferma = nullptr;

protected:
    void onActivate() override { activation.shown(); }
};

class SelectorActivationTest : public ::testing::Test {
protected:
    SelectorActivationTest() {
        trace() = {};
        g_RiapriConsuntivo = false;
        g_RiaperturaAutomatica = false;
        g_SaltaCopiaOre = false;
    }
    ~SelectorActivationTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_RiapriConsuntivo = false;
        g_RiaperturaAutomatica = false;
        g_SaltaCopiaOre = false;
    }
};

TEST_F(SelectorActivationTest, StepsRunWhenShownAndAfterEachModalWindowCloses) {
    frmSelectorStandIn& selector = frmSelectorStandIn::instance();
    selector.showModeless();
    selector.activation.shown();  // a second activation event: nothing more
    EXPECT_EQ(trace().steps, 1);

    selector.conferma->click();
    EXPECT_EQ(trace().editorOpenings, 1);
    EXPECT_EQ(trace().steps, 2);
    EXPECT_EQ(trace().confirmations, 1);
    EXPECT_FALSE(g_RiaperturaAutomatica);
}

TEST_F(SelectorActivationTest, ReopeningsRunAsALoopUntilTheEditingWindowStopsAsking) {
    frmSelectorStandIn& selector = frmSelectorStandIn::instance();
    selector.showModeless();
    trace().reopenRequests = 3;
    selector.conferma->click();
    // Opened by the user, then reopened three times by the selector itself.
    EXPECT_EQ(trace().editorOpenings, 4);
    EXPECT_EQ(trace().confirmations, 4);
    EXPECT_TRUE(trace().automaticSeen);
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(trace().maxDepth, 1) << "the steps never run inside themselves";
    EXPECT_EQ(trace().steps, 5);
}

TEST_F(SelectorActivationTest, TheReopeningStepAlone) {
    int pressed = 0;
    EXPECT_FALSE(RiapriSeRichiesto([&] { ++pressed; }));
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(g_RiaperturaAutomatica);

    g_RiapriConsuntivo = true;
    EXPECT_TRUE(RiapriSeRichiesto([&] { ++pressed; }));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_TRUE(g_RiaperturaAutomatica);
    EXPECT_FALSE(g_SaltaCopiaOre);

    g_RiapriConsuntivo = true;
    EXPECT_TRUE(RiapriSeRichiesto([&] { ++pressed; }, true));
    EXPECT_TRUE(g_SaltaCopiaOre);
    EXPECT_EQ(pressed, 2);
}

}  // namespace
