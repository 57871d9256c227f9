// The quote-share review window while its download of the office verdicts
// waits for the region's reply.

#include "../../../services/ServiceCallFixture.h"
#include "support/Regia.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/review/windows/Rendicon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <chrono>
#include <future>

namespace {

using kl::test::ScriptedReply;

class RendiconDownloadTest : public ServiceCallFixture {
protected:
    RendiconDownloadTest() { dossier = kl::test::FixtureDossier::sample(); }
    ~RendiconDownloadTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_Provenienza.clear();
        g_IdAttivita = 0;
    }
};

// While the verdicts wait for their reply the window does not close (its
// exit command, its title-bar button): the reply reaches the window that
// asked for it, which stays usable.
TEST_F(RendiconDownloadTest, TheWindowStaysWhileTheVerdictsDownloadWaits) {
    costruisci();
    // The reply is held until the user has tried to close the window.
    std::promise<void> tentato;
    services.rescript(percorso("GIUST_NON_AMMISSIBILI"),
                      ScriptedReply::text("NESSUN PERIODO STAMPATO").heldUntil(tentato.get_future().share()));
    Rendicon::instance().showModeless();
    const QPointer<Rendicon> p(&Rendicon::instance());
    // Once the request is under way the user presses "Esci", then the
    // title-bar button.
    Regia regia;
    regia.quando([p] { return p && p->trasferimento().StillExecuting(); },
                 [p, &tentato] {
                     if (p) p->control<QPushButton>(QLatin1String("CmdEsci"))->click();
                     if (p) p->close();
                     tentato.set_value();
                 });
    dialogs.expectMessageContaining("Confermando l'operazione verrà effettuato lo scarico").answer(kl::Answer::Yes);
    dialogs.expectMessage("Non risulta essere stata verificata alcuna Dichiarazione Periodoca di Spesa.");
    p->control<QPushButton>(QLatin1String("CmdAmmissibili"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs.verify();
    EXPECT_TRUE(regia.finita()) << "the window was closed while the reply was awaited";
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isUnloaded());
    EXPECT_EQ(services.requests().size(), 1);
    p->control<QPushButton>(QLatin1String("CmdEsci"))->click();
    EXPECT_TRUE(p->isUnloaded());
}

}  // namespace
