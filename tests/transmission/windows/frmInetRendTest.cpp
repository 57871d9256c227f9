#include "../FinalReportSendFixture.h"

#include "core/Globals.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/widgets/Forms.h"
#include "support/TempFolder.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/frmInetRend.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using kl::test::ScriptedReply;

class frmInetRendTest : public FinalReportSendFixture {
protected:
    frmInetRendTest() {
        kl::setSettingsFolder(impostazioni.path());
        prepara();
    }
    ~frmInetRendTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
    }
    static frmInetRend& finestra() { return frmInetRend::instance(); }
    template <class T = QLineEdit>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static void invia(const QString& indirizzo) {
        if (!finestra().isVisible()) finestra().showModeless();
        c("txFrom")->setFocus();
        QCoreApplication::processEvents();
        if (!indirizzo.isEmpty()) c("txFrom")->setText(indirizzo);
        c<QPushButton>("Cmd_Send")->click();
    }
    static QString memorizzata() { return kl::GetSetting("FP", "Viduv Koral55", "E-Mail", "<assente>"); }

    TempFolder impostazioni;
};

TEST_F(frmInetRendTest, EachSendKindThroughTheWindowLeavesTheGlobalsForTheOpeners) {
    struct Caso {
        QString tipo;
        bool rendiconto;
        bool consuntivo;
    };
    for (const Caso& c : QList<Caso>{{"R1 Senza Autocertificazione", true, true},
                                     {"Solo Dati Consuntivo", false, true},
                                     {"Dati Consuntivo e Riconosciuto", true, true}}) {
        SCOPED_TRACE(c.tipo.toStdString());
        g_TipoInvioRend = c.tipo;
        g_RendicontoTrasmesso = false;
        g_ConsuntivoTrasmesso = false;
        EXPECT_EQ(finestra().windowTitle(), "Invio dati di Rendiconto");
        EXPECT_EQ(finestra().helpContext(), 21200);
        dialogs.expectMessageContaining("Operazione ultimata con successo.");
        invia("anna@esempio.it");
        dialogs.verify();
        EXPECT_FALSE(frmInetRend::isLoaded());
        EXPECT_EQ(memorizzata(), "anna@esempio.it");
        EXPECT_EQ(g_RendicontoTrasmesso, c.rendiconto);
        EXPECT_EQ(g_ConsuntivoTrasmesso, c.consuntivo);
        EXPECT_TRUE(g_ConsentiInvioDati);
    }
    EXPECT_EQ(richiesteA(kUpload).size(), 4);
}

TEST_F(frmInetRendTest, AStopLeavesTheWindowOpenWithTheSendDisabled) {
    services.rescript(percorso("DATASISTEMA"), ScriptedReply::text("nessuna risposta"));
    g_TipoInvioRend = "R1 Senza Autocertificazione";
    dialogs.expectMessageContaining("Non è stato possibile verificare lo stato avanzamento della pratica.");
    invia("anna@esempio.it");
    dialogs.verify();
    EXPECT_TRUE(frmInetRend::isLoaded());
    EXPECT_FALSE(c<QPushButton>("Cmd_Send")->isEnabled());
    EXPECT_FALSE(c<QLabel>("Panel_Attesa")->isVisible());
    EXPECT_TRUE(g_ConsentiInvioDati);
    c<QPushButton>("Cmd_Esci")->click();
    EXPECT_FALSE(frmInetRend::isLoaded());
}

TEST_F(frmInetRendTest, ARefusedOperatorClosesTheWindowWithoutPermissions) {
    services.rescript(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("NO"));
    g_TipoInvioRend = "R1 Senza Autocertificazione";
    dialogs.expectMessageContaining("assegnata ad un altro operatore");
    invia("anna@esempio.it");
    dialogs.verify();
    EXPECT_FALSE(frmInetRend::isLoaded());
    EXPECT_FALSE(g_ConsentiInvioConsuntivo);
    EXPECT_FALSE(g_ConsentiInvioDati);
    EXPECT_FALSE(g_ConsentiStampaDefinitiva);
}

TEST_F(frmInetRendTest, AnInvalidAddressSendsNothing) {
    dialogs.expectMessageContaining("L'indirizzo e-mail non può contenere spazi");
    invia(QString());
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(memorizzata(), "<assente>");
    EXPECT_TRUE(c<QPushButton>("Cmd_Send")->isEnabled());
}

TEST_F(frmInetRendTest, LeavingBeforeSendingWithdrawsTwoPermissions) {
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    finestra().showModeless();
    QCoreApplication::processEvents();
    EXPECT_EQ(c("txFrom")->text(), "mario@esempio.it");
    c<QPushButton>("Cmd_Esci")->click();
    EXPECT_FALSE(frmInetRend::isLoaded());
    EXPECT_FALSE(g_ConsentiInvioDati);
    EXPECT_FALSE(g_ConsentiStampaDefinitiva);
    EXPECT_TRUE(g_ConsentiInvioConsuntivo);
}

}  // namespace
