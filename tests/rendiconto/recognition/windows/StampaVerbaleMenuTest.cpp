// The release-of-balance report printed from the auditor-phase menu: the
// report-file mode recorded centrally, stored and printed, the menu given
// back its commands afterwards.

#include "../PrintCommandFakes.h"
#include "support/Regia.h"
#include "../ReleaseOfBalanceFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <future>

namespace {

using kl::test::ScriptedReply;

class StampaVerbaleMenuTest : public ReleaseOfBalanceFixture {
protected:
    ~StampaVerbaleMenuTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The services of the print, the report-data check answering once
    // `trattenuta` is made ready (at once when it is not given).
    void servizi(const std::shared_future<void>& trattenuta = {}) {
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: OK;42"));
        services.script(percorso("CTRLDATIVERBALE"),
                        ScriptedReply::record({"20/05/2010", "", "25", "18", "45000.5", "", "", "", ""})
                            .heldUntil(trattenuta));
        services.script(percorso("RATASALDO"),
                        ScriptedReply::text("0#\r\n" +
                                            kl::test::replyContainer({{"Pratica_Rata.txt",
                                                                       {"#2009/1234#,#2009#,#A#,#1#,#40#,#6000#,#6000#,"
                                                                        "#15/03/2010#,##,##"}}})));
        services.script(percorso("SCRIVIDATAVERBALE"), ScriptedReply::text("OK"));
        services.script(percorso("LEGGIDATAVERBALE"), ScriptedReply::text("21/05/2010"));
    }
};

TEST_F(StampaVerbaleMenuTest, TheReportFileModeRunsFromTheMenuAndGivesItsCommandsBack) {
    prepara();
    preparaReport();
    servizi();
    auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante(device);

    Riconosciuto& menu = Riconosciuto::instance();
    menu.showModeless();
    auto* comando = menu.control<QPushButton>("cmdStampaVerbale");
    ASSERT_TRUE(comando->isEnabled());
    dialogs.expectMessageContaining("La stampa del Verbale di Svincolo Saldo deve essere effettuata")
        .answer(kl::Answer::Yes);
    dialogs.expectInputBox("E' possibile scegliere la modalità di stampa:").answer("C");
    dialogs.expectMessage("Stampa Verbale di Svincolo Saldo effettuata.");
    comando->click();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Format(DataStampa, 'dd/mm/yyyy'), Rata1sigla FROM VerbaleSvincoloSaldo"),
              QStringList{"21/05/2010|A1"});
    EXPECT_EQ(device->endedJobs().size(), 1u);
    for (const char* nome : {"cmdAnagRev", "cmdDatiVerbale", "cmdStampaVerbale", "lblStampaVerbale", "cmdCertifRev",
                             "cmdAiuto", "CmdEsci"})
        EXPECT_EQ(menu.control(nome)->isEnabled(), QString(nome) != "cmdAnagRev") << nome;
    EXPECT_TRUE(menu.control("Panel_Attesa")->isHidden());
}

// While the print waits for the central services the menu does not close
// (its title-bar button): the replies reach the window that asked for them
// and the print ends as usual.
TEST_F(StampaVerbaleMenuTest, TheMenuStaysWhileThePrintWaits) {
    prepara();
    preparaReport();
    // The check's reply is held until the user has tried to close the menu.
    std::promise<void> tentato;
    servizi(tentato.get_future().share());
    auto device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter stampante(device);

    const QPointer<Riconosciuto> menu(&Riconosciuto::instance());
    menu->showModeless();
    const QByteArray controllo = percorso("CTRLDATIVERBALE").toLatin1();
    Regia regia;
    regia.quando(
        [&] {
            for (const auto& r : services.requests())
                if (r.servicePath == controllo || r.path == controllo) return true;
            return false;
        },
        [menu, &tentato] {
            if (menu) menu->control<QPushButton>("CmdEsci")->click();
            if (menu) menu->close();
            tentato.set_value();
        });
    dialogs.expectMessageContaining("La stampa del Verbale di Svincolo Saldo deve essere effettuata")
        .answer(kl::Answer::Yes);
    dialogs.expectInputBox("E' possibile scegliere la modalità di stampa:").answer("C");
    dialogs.expectMessage("Stampa Verbale di Svincolo Saldo effettuata.");
    menu->control<QPushButton>("cmdStampaVerbale")->click();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isUnloaded());
    EXPECT_EQ(device->endedJobs().size(), 1u);
    menu->control<QPushButton>("CmdEsci")->click();
    EXPECT_TRUE(menu->isUnloaded());
}

}  // namespace
