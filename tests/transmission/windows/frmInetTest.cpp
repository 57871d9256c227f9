#include "../SendFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "core/ReceiptsConnection.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/widgets/Forms.h"
#include "support/TempFolder.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/frmInet.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using kl::test::ScriptedReply;

const QString kFile = "KL5500_DPS_2-5-31_2009-1_2009-1234.A417";

class frmInetTest : public SendFixture {
protected:
    frmInetTest() { kl::setSettingsFolder(impostazioni.path()); }
    ~frmInetTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
    }
    static frmInet& finestra() { return frmInet::instance(); }
    template <class T = QLineEdit>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    // The operator enters the box (which shows the stored address), types
    // and sends.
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

TEST_F(frmInetTest, TheWholeSendThroughTheWindowsOwnTransfer) {
    EXPECT_EQ(finestra().windowTitle(), "Invio dati di costo");
    EXPECT_EQ(finestra().helpContext(), 6000);
    EXPECT_FALSE(c<QLabel>("Panel_Attesa")->isVisibleTo(&finestra()));
    dialogs.expectMessageContaining("Operazione ultimata con successo.");
    dialogs.expectMessage("Si desidera effettuare una copia del file appena trasmesso?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Il file è stato copiato nella cartella ");
    invia("anna@esempio.it");
    dialogs.verify();
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    EXPECT_FALSE(frmInet::isLoaded());
    EXPECT_TRUE(QFile::exists(program.folder() + "/Trasmissioni/" + kFile));
    EXPECT_FALSE(programFileExists(kFile));
    EXPECT_EQ(rows("SELECT DataStampa FROM Stampati WHERE Quadrimestre = '1'"), QStringList{"15/04/2009"});
    int caricamenti = 0;
    for (const auto& r : services.requests()) caricamenti += r.path == kUpload.toLatin1();
    EXPECT_EQ(caricamenti, 1);
}

TEST_F(frmInetTest, AnInvalidStoredAddressStopsBeforeAnyRequest) {
    // Nothing stored: the box shows the placeholder, which the check refuses.
    dialogs.expectMessage("L'indirizzo e-mail non può contenere spazi all'inizio, alla fine o internamente.")
        .withTitle("Indirizzo e-mail");
    invia(QString());
    dialogs.verify();
    EXPECT_EQ(memorizzata(), "<assente>");
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_TRUE(frmInet::isLoaded());
    EXPECT_TRUE(c<QPushButton>("Cmd_Send")->isEnabled());
    EXPECT_FALSE(programFileExists(kFile));
}

TEST_F(frmInetTest, AStopBeforeTheUploadKeepsTheWindowUsable) {
    services.rescript(percorso("VERSIONE"), ScriptedReply::text("2.6.0#2.6.0#"));
    dialogs.expectMessageContaining("non è autorizzata a trasmettere.");
    invia("anna@esempio.it");
    dialogs.verify();
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    EXPECT_TRUE(frmInet::isLoaded());
    EXPECT_TRUE(c<QPushButton>("Cmd_Send")->isEnabled());
    EXPECT_TRUE(rows("SELECT NumTrasm FROM Trasmessi WHERE Quadrimestre = '1'").isEmpty());
}

}  // namespace
