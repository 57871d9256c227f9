#include "IndMailOperator.h"
#include "../R1Fixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsLink.h"
#include "support/TempFolder.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/FinalReportFile.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/IndMail.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kDichiarazione = QStringLiteral("KL5500_DPS_2-5-31_2009-1_2009-1234.A417");

class IndMailTest : public R1Fixture {
protected:
    IndMailTest() {
        kl::setSettingsFolder(impostazioni.path());
        g_EmailValida = false;
        g_FileDPS.clear();
    }
    ~IndMailTest() override {
        // Closing without the unload's question.
        g_EmailValida = true;
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
        g_ChiamanteIndMail.clear();
        g_EmailValida = false;
        g_FileDPS.clear();
    }
    static IndMail& finestra() { return IndMail::instance(); }
    template <class T = QLineEdit>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QLineEdit* casella() { return c("Txt_EMail"); }
    static QString memorizzata() { return kl::GetSetting("FP", "Viduv Koral55", "E-Mail", "<assente>"); }
    // The window shown as its caller shows it, the address typed, confirmed.
    static void conferma(const QString& indirizzo) {
        if (!finestra().isVisible()) finestra().showModeless();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra()));
        DigitaEConfermaIndirizzo(indirizzo);
    }
    void expectAltriUtenti() {
        dialogs
            .expectMessage(righeMessaggio({"Attenzione: altri utenti sono connessi alla base dati di VX7310.",
                                           "Durante l'elaborazione dei dati da trasmettere nessuna altra postazione "
                                           "deve essere connessa.",
                                           "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."}))
            .withTitle("VX7310 - Elaborazione Dati.");
    }

    TempFolder impostazioni;
};

TEST_F(IndMailTest, DeclarationWrittenWithTheConfirmedAddressAndTheDatabaseClosed) {
    apri();
    g_DataDichiarazione.clear();
    g_ChiamanteIndMail = "Trasmis";
    EXPECT_FALSE(c<QLabel>("Panel_Attesa")->isVisibleTo(&finestra()));
    conferma("anna@esempio.it");
    EXPECT_TRUE(g_EmailValida);
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    EXPECT_EQ(g_Email, "anna@esempio.it");
    EXPECT_EQ(g_FileDPS, kDichiarazione);
    EXPECT_TRUE(fileBytes(kDichiarazione).contains("#anna@esempio.it#"));
    EXPECT_EQ(numTrasm(), 1);
    EXPECT_EQ(g_dbVX7310, nullptr) << "the window closes what its caller held";
    EXPECT_FALSE(IndMail::isLoaded());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(IndMailTest, AnInvalidAddressKeepsTheWindowOpenAndStoresNothing) {
    apri();
    g_ChiamanteIndMail = "Trasmis";
    dialogs.expectMessage("L'indirizzo e-mail non può contenere virgole.").withTitle("Indirizzo e-mail");
    conferma("anna,b@esempio.it");
    EXPECT_FALSE(g_EmailValida);
    EXPECT_EQ(memorizzata(), "<assente>");
    EXPECT_TRUE(IndMail::isLoaded());
    EXPECT_FALSE(c<QLabel>("Panel_Attesa")->isVisible());
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_NE(g_dbVX7310, nullptr) << "the caller's hold stays for a second try";
}

TEST_F(IndMailTest, AFailingDeclarationWriterIsToldAndLeavesNothingToSave) {
    apri();
    g_ChiamanteIndMail = "Trasmis";
    g_FileDPS = "vecchio.txt";
    sql(QStringLiteral("DROP TABLE Operatore"));
    dialogs.expectMessageContaining("Il file di trasmissione non è stato creato.\r\n").withTitle("Trasmissione dati");
    conferma("anna@esempio.it");
    EXPECT_TRUE(g_FileDPS.isEmpty());
    EXPECT_EQ(fileBytes(kDichiarazione), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_FALSE(IndMail::isLoaded());
}

TEST_F(IndMailTest, TheBoxShowsTheStoredAddressWhenEntered) {
    build();
    g_ChiamanteIndMail = "Trasmis";
    finestra().showModeless();
    casella()->setText("scritto@esempio.it");
    QFocusEvent entrata(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(casella(), &entrata);
    EXPECT_EQ(casella()->text(), "Indirizzo E-Mail...");
    EXPECT_EQ(casella()->selectedText(), "Indirizzo E-Mail...");
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    QCoreApplication::sendEvent(casella(), &entrata);
    EXPECT_EQ(casella()->text(), "mario@esempio.it");
}

TEST_F(IndMailTest, TheConfirmCaptionTurnsBlueOverThePicture) {
    build();
    g_ChiamanteIndMail = "Trasmis";
    QEvent entrata(QEvent::Enter);
    const auto colore = [] { return c<QLabel>("lblConferma")->palette().color(QPalette::WindowText); };
    QCoreApplication::sendEvent(c<QLabel>("Img_Conferma"), &entrata);
    EXPECT_EQ(colore(), QColor(0, 0, 255));
    QCoreApplication::sendEvent(c<QLabel>("Label2"), &entrata);
    EXPECT_EQ(colore(), QColor(0, 0, 0));
}

TEST_F(IndMailTest, ClosingWithoutAnAddressAsks) {
    build();
    g_ChiamanteIndMail = "Trasmis";
    finestra().showModeless();
    const QString domanda =
        righeMessaggio({"E' indispensabile inserire  e confermare un indirizzo e-mail.", "Inserire e confermare ora?"});
    dialogs.expectMessage(domanda).withTitle("Esci").withIcon(kl::Icon::Information).answer(kl::Answer::Yes);
    c<QPushButton>("Cmd_X")->click();
    EXPECT_TRUE(IndMail::isLoaded());
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    c<QPushButton>("Cmd_X")->click();
    EXPECT_FALSE(IndMail::isLoaded());
    EXPECT_FALSE(g_EmailValida);
}

TEST_F(IndMailTest, BothFinalReportFilesWrittenUnderTheWindowsOwnHold) {
    dossier.addFinalReport().set("NumVerbale", 17).set("Esito", "P");
    dossier.addAuditor();
    apriR1();
    ChiudiDbVX7310();
    g_ChiamanteIndMail = "TrasmissioneSuFloppy";
    kl::SaveSetting("FP", "Viduv Koral55", "E-Mail", "mario@esempio.it");
    finestra().showModeless();
    EXPECT_EQ(casella()->text(), "mario@esempio.it");
    conferma("anna@esempio.it");
    EXPECT_TRUE(g_EmailValida);
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    for (quint8 stato : {40, 60})
        EXPECT_TRUE(fileBytes(ComponiNomeFileR1(stato, g_NumInstall)).endsWith("#Z#,#EOF#\r\n")) << int(stato);
    EXPECT_EQ(g_FileDPS, ComponiNomeFileR1(60, g_NumInstall));
    EXPECT_TRUE(fileBytes(ComponiNomeFileR1(60, g_NumInstall)).contains("#anna@esempio.it#"));
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_FALSE(IndMail::isLoaded());
}

TEST_F(IndMailTest, AStoppedConsuntivoFileStopsThePair) {
    // No final report in the dossier: the consuntivo file stops after its
    // writer's own message.
    apriR1();
    ChiudiDbVX7310();
    g_ChiamanteIndMail = "TrasmissioneSuFloppy";
    g_FileDPS = "vecchio.txt";
    dialogs.expectMessage("3021 - Nessun record corrente.");
    conferma("anna@esempio.it");
    EXPECT_TRUE(g_FileDPS.isEmpty());
    for (quint8 stato : {40, 60}) EXPECT_EQ(fileBytes(ComponiNomeFileR1(stato, g_NumInstall)), QByteArray("<missing>"));
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_FALSE(IndMail::isLoaded());
}

TEST_F(IndMailTest, FinalReportWithAnotherUserInTheReceiptsDatabase) {
    apriR1();
    ChiudiDbVX7310();
    ChiudiConnessioneVX7310();
    g_ChiamanteIndMail = "TrasmissioneSuFloppy";
    kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
    expectAltriUtenti();
    conferma("anna@esempio.it");
    EXPECT_TRUE(IndMail::isLoaded());
    EXPECT_TRUE(g_EmailValida);
    EXPECT_EQ(memorizzata(), "anna@esempio.it");
    EXPECT_EQ(fileBytes(ComponiNomeFileR1(40, g_NumInstall)), QByteArray("<missing>"));
    EXPECT_FALSE(c<QLabel>("Panel_Attesa")->isVisible());
    // The address was valid: closing asks nothing.
    c<QPushButton>("Cmd_X")->click();
    EXPECT_FALSE(IndMail::isLoaded());
}

}  // namespace
