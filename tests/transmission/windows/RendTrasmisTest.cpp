#include "IndMailOperator.h"
#include "support/Regia.h"
#include "../FinalReportSendFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/ReceiptsLink.h"
#include "support/TempFolder.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/FinalReportFile.h"
#include "transmission/FinalReportSave.h"
#include "transmission/RecordFields.h"
#include "transmission/windows/IndMail.h"
#include "core/DossierState.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/base/TextFile.h"
#include "transmission/windows/Invia.h"
#include "transmission/windows/RendTrasmis.h"
#include "transmission/windows/frmInetRend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <future>

namespace {

using kl::test::ScriptedReply;

const QString kProcedereR1 = righeMessaggio(
    {"Al fine di garantire la coerenza dei dati stampati e quelli trasmessi", "verrà ora effettuata la trasmissione.",
     "Effettuata la trasmissione non sarà piu possibile apportare modifiche ai dati.",
     "Procedere con la trasmissione?"});
const QString kCollegamentoR1 =
    righeMessaggio({"Attivazione collegamento con Internet", "Procedere solo dopo aver aperto la connessione ",
                    "con il vostro Provider"});

class RendTrasmisTest : public FinalReportSendFixture {
protected:
    RendTrasmisTest() {
        kl::setSettingsFolder(impostazioni.path());
        prepara();
        g_InvioDaStTrasm = true;
        g_TipoStampa.clear();
        g_StampaModuloVuoto = true;
    }
    ~RendTrasmisTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
        g_InvioDaStTrasm = false;
        g_TipoStampa.clear();
        g_SezioneDaStampare.clear();
        g_StampaModuloVuoto = false;
        g_ModoEsecuzione.clear();
    }
    static RendTrasmis& finestra() {
        RendTrasmis& f = RendTrasmis::instance();
        if (!f.isVisible()) f.showModeless();
        return f;
    }
    template <class T = QPushButton>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QLineEdit* data() { return c<QLineEdit>("maskDataStampa"); }
    static bool stampato() { return g_TipoStampa == "Definitiva" && !g_StampaModuloVuoto; }

    TempFolder impostazioni;
};

TEST_F(RendTrasmisTest, ARecordedPrintDateIsLockedAndPrintsWithoutSending) {
    sql("UPDATE Rendiconti SET DataStampa = '15/03/2009'");
    g_RendicontoTrasmesso = true;
    EXPECT_EQ(finestra().windowTitle(), "Invio Mod. R/1");
    EXPECT_EQ(data()->text(), "15/03/2009");
    EXPECT_FALSE(data()->isEnabled());
    EXPECT_EQ(c<QLabel>("Label14")->text(), "Stampa già effettuata data di stampa non modificabile.");
    EXPECT_TRUE(c("cmdSend")->isEnabled());
    EXPECT_TRUE(c("cmdSalva")->isEnabled());
    EXPECT_EQ(c<QLabel>("lblEsci")->text(), "Esci");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
    c("cmdStampa")->click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(stampato());
    EXPECT_EQ(g_DataDichiarazione, "15/03/2009");
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(RendTrasmisTest, TheDefinitivePrintRunsTheInstalledR1PrintWithTheReceiptsHeld) {
    g_InvioDaStTrasm = false;
    QStringList stampe;
    RendTrasmis::impostaStampaR1([&] {
        stampe << g_TipoStampa + (g_dbVX7310 && g_dbVX7310->isOpen() && g_dbVX7310->options().exclusive ? " esclusivo"
                                                                                                        : " libero");
    });
    c("cmdStampa")->click();
    EXPECT_EQ(stampe, QStringList{"Definitiva esclusivo"});
    EXPECT_EQ(g_dbVX7310, nullptr) << "released after the print";

    // A print that fails still releases the receipts database.
    RendTrasmis::impostaStampaR1([] { throw kl::AppError(482, "Errore della stampante"); });
    dialogs.expectMessageContaining("Errore della stampante");
    c("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(g_dbVX7310, nullptr);
    RendTrasmis::impostaStampaR1({});
}

TEST_F(RendTrasmisTest, AnInvalidTypedDateIsRefused) {
    EXPECT_TRUE(data()->isEnabled());
    EXPECT_EQ(data()->text(), "02/03/2026");
    EXPECT_EQ(c<QLabel>("Label14")->text(),
              "Modificare la data di stampa nel caso in cui non corrisponda alla data reale.");
    EXPECT_FALSE(c("cmdSend")->isEnabled());
    EXPECT_FALSE(c<QLabel>("Label1")->isEnabled());
    EXPECT_EQ(c<QLabel>("lblEsci")->text(), "Annulla Invio Domanda");
    data()->setText("31/04/2010");
    dialogs.expectMessage("Inserire una data di stampa valida.");
    c("cmdStampa")->click();
    dialogs.verify();
    EXPECT_FALSE(stampato());
    EXPECT_TRUE(g_DataDichiarazione.isEmpty());
}

TEST_F(RendTrasmisTest, WithoutASendAllowedThePrintComesAtOnce) {
    g_InvioDaStTrasm = false;
    c("cmdStampa")->click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(stampato());
    EXPECT_EQ(g_DataDichiarazione, "02/03/2026");
    EXPECT_EQ(c<QLabel>("lblEsci")->text(), "Esci");
}

TEST_F(RendTrasmisTest, DecliningTheSendPrintsNothingAndKeepsTheFirstDate) {
    dialogs.expectMessage(kProcedereR1).withTitle("Elaborazione dei dati per la trasmissione").answer(kl::Answer::No);
    c("cmdStampa")->click();
    dialogs.expectMessage(kProcedereR1).answer(kl::Answer::Yes);
    dialogs.expectMessage(kCollegamentoR1).withTitle("Trasmissione dati").answer(kl::Answer::Cancel);
    data()->setText("10/03/2026");
    c("cmdStampa")->click();
    dialogs.verify();
    EXPECT_FALSE(stampato());
    EXPECT_EQ(g_DataDichiarazione, "02/03/2026");
    EXPECT_FALSE(frmInetRend::isLoaded());
}

TEST_F(RendTrasmisTest, TheFirstDefinitivePrintSendsFirstWithTheDirectivesKind) {
    for (const QString autocertificato : {"S", "N", ""}) {
        SCOPED_TRACE(autocertificato.toStdString());
        g_Autocertificato = autocertificato;
        g_RendicontoTrasmesso = false;
        g_DataDichiarazione.clear();
        sql("UPDATE Rendiconti SET DataStampa = ''");
        QString tipo;
        Regia regia;
        regia.quando([] { return frmInetRend::isLoaded() && frmInetRend::instance().isVisible(); },
                     [&] {
                         tipo = g_TipoInvioRend;
                         // The send succeeded.
                         g_RendicontoTrasmesso = true;
                         frmInetRend::instance().unload();
                     });
        dialogs.expectMessage(kProcedereR1).answer(kl::Answer::Yes);
        dialogs.expectMessage(kCollegamentoR1).answer(kl::Answer::Ok);
        c("cmdStampa")->click();
        dialogs.verify();
        EXPECT_EQ(tipo, autocertificato == "S" ? "Dati Consuntivo e Riconosciuto" : "R1 Senza Autocertificazione");
        EXPECT_TRUE(stampato());
        EXPECT_TRUE(c("cmdSend")->isEnabled());
        EXPECT_TRUE(c("cmdSalva")->isEnabled());
        EXPECT_TRUE(c<QLabel>("Label5")->isEnabled());
        finestra().unload();
        g_TipoStampa.clear();
        g_StampaModuloVuoto = true;
    }
}

TEST_F(RendTrasmisTest, AFailedSendStillPrintsAndKeepsTheCommandsDisabled) {
    Regia regia;
    regia.quando([] { return frmInetRend::isLoaded() && frmInetRend::instance().isVisible(); },
                 [] { frmInetRend::instance().unload(); });
    dialogs.expectMessage(kProcedereR1).answer(kl::Answer::Yes);
    dialogs.expectMessage(kCollegamentoR1).answer(kl::Answer::Ok);
    c("cmdStampa")->click();
    dialogs.verify();
    EXPECT_TRUE(stampato());
    EXPECT_FALSE(c("cmdSend")->isEnabled());
    EXPECT_FALSE(c("cmdSalva")->isEnabled());
}

TEST_F(RendTrasmisTest, TheReceiptsDatabaseInUseStopsThePrint) {
    g_InvioDaStTrasm = false;
    kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.");
    c("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(c<QLabel>("lblEsci")->text(), "Annulla Invio Domanda");
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(RendTrasmisTest, TheSendCommandByRunMode) {
    g_RendicontoTrasmesso = true;
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("In modalità 'Funzionario' non è possibile effettuare la trasmissione.")
        .withTitle("Trasmissione Dati")
        .withIcon(kl::Icon::Information);
    c("cmdSend")->click();
    g_ModoEsecuzione.clear();
    // The caption is a second way to the command.
    dialogs.expectMessage(kCollegamentoR1).answer(kl::Answer::Cancel);
    QTest::mouseClick(c<QLabel>("Label5"), Qt::LeftButton);
    g_Autocertificato = "N";
    QString tipo;
    Regia regia;
    regia.quando([] { return frmInetRend::isLoaded() && frmInetRend::instance().isVisible(); },
                 [&] {
                     tipo = g_TipoInvioRend;
                     frmInetRend::instance().unload();
                 });
    dialogs.expectMessage(kCollegamentoR1).answer(kl::Answer::Ok);
    c("cmdSend")->click();
    dialogs.verify();
    EXPECT_EQ(tipo, "R1 Senza Autocertificazione");
    EXPECT_FALSE(stampato());
}

TEST_F(RendTrasmisTest, SectionChoice) {
    finestra();
    EXPECT_FALSE(c<QWidget>("PanSez")->isVisible());
    c<QRadioButton>("OptSingolaSez")->click();
    EXPECT_TRUE(c<QWidget>("PanSez")->isVisible());
    EXPECT_EQ(g_SezioneDaStampare, "Frontespizio");
    c<QRadioButton>("OptSez_5")->click();
    EXPECT_EQ(g_SezioneDaStampare, "Sez5b");
    // A click on the background goes back to the whole model.
    QTest::mouseClick(&finestra(), Qt::LeftButton, {}, QPoint(3, 150));
    EXPECT_TRUE(g_SezioneDaStampare.isEmpty());
    EXPECT_FALSE(c<QWidget>("PanSez")->isVisible());
    EXPECT_TRUE(c<QRadioButton>("optIntero")->isChecked());
}

// A click that lands on a control of the window (the section panel between
// its options, a frame, a caption) is not a click on the window's
// background: the chosen section stays.
TEST_F(RendTrasmisTest, AClickOnAControlKeepsTheChosenSection) {
    finestra();
    for (const char* controllo : {"PanSez", "FrameCriteri", "FrameDataStampa", "Label14", "LabelTitolo"}) {
        SCOPED_TRACE(controllo);
        c<QRadioButton>("OptSingolaSez")->click();
        c<QRadioButton>("OptSez_3")->click();
        QWidget* sotto = c<QWidget>(controllo);
        const QPointF punto(sotto->width() - 3, sotto->height() - 3);
        QMouseEvent clic(QEvent::MouseButtonPress, punto, sotto->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(sotto, &clic);
        EXPECT_EQ(g_SezioneDaStampare, "Sez34");
        EXPECT_FALSE(c<QWidget>("PanSez")->isHidden());
        EXPECT_TRUE(c<QRadioButton>("OptSingolaSez")->isChecked());
        EXPECT_FALSE(c<QRadioButton>("optIntero")->isChecked());
        EXPECT_TRUE(c<QRadioButton>("OptSez_3")->isChecked());
    }
}

TEST_F(RendTrasmisTest, TheMouseUnderlinesOneCaption) {
    finestra();
    const auto sottolineate = [] {
        QStringList r;
        for (QLabel* l : finestra().findChildren<QLabel*>())
            if (l->font().underline()) r << l->objectName();
        return r;
    };
    const auto sopra = [](QWidget* w) {
        const QPointF punto(2, 2);
        QMouseEvent movimento(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(w, &movimento);
    };
    sopra(c("cmdStampa"));
    EXPECT_EQ(sottolineate(), QStringList{"Label7"});
    sopra(c<QLabel>("Label2"));
    EXPECT_EQ(sottolineate(), QStringList{"Label2"});
    // The send command is disabled: its caption does not underline.
    sopra(c<QLabel>("Label5"));
    EXPECT_EQ(sottolineate(), QStringList{"Label2"});
    sopra(&finestra());
    EXPECT_TRUE(sottolineate().isEmpty());
}

TEST_F(RendTrasmisTest, InviaConfirmsIntoTheTransmissionWindow) {
    g_InvioDaStTrasm = false;
    Invia& invia = Invia::instance();
    invia.showModeless();
    QCoreApplication::processEvents();
    EXPECT_EQ(invia.windowTitle(), "Invio Modello R/1");
    EXPECT_EQ(invia.helpContext(), 21200);
    EXPECT_EQ(invia.control<QLabel>("lblNumPratica")->text(), "2009/1234");
    bool mostrata = false;
    Regia regia;
    regia.quando([] { return RendTrasmis::isLoaded() && RendTrasmis::instance().isVisible(); },
                 [&] {
                     mostrata = true;
                     RendTrasmis::instance().unload();
                 });
    invia.control<QPushButton>("cmdConf")->click();
    EXPECT_TRUE(mostrata);
    EXPECT_FALSE(Invia::isLoaded());
}

}  // namespace

namespace {

const QString kVersioneAnnunciata =
    "Per poter procede con la creazione del file è necessario controllare se questa versione dell'applicativo è "
    "abilitata alla trasmissione? Qualunque sia l'esito del controllo, sarà comunque possibile effettuare la copia "
    "su dischetto. Per effettuare il controllo è necessario che sia attiva la connessione ad Internet.";
const QString kVersioneAbilitata = "La presente versione dell'applicativo è abilitata alla trasmissione.";

class SalvataggioR1Test : public RendTrasmisTest {
protected:
    SalvataggioR1Test() {
        g_RendicontoTrasmesso = true;
        sql("UPDATE Rendiconti SET DataStampa = '15/03/2009'");
    }
    ~SalvataggioR1Test() override { g_ChiamanteIndMail.clear(); }
    static QString nome(int stato) { return ComponiNomeFileR1(quint8(stato), CampoRecordInTesto(LeggiNumInstall())); }
    QString cartella() const { return QDir::toNativeSeparators(program.folder() + "/Trasmissioni"); }
    void versione() {
        dialogs.expectMessage(kVersioneAnnunciata).withTitle("Controllo Versione");
        dialogs.expectMessage(kVersioneAbilitata).withTitle("Controllo Versione");
    }
    // The e-mail window confirmed (the files written) or left.
    void mail(Regia& regia, bool conferma) {
        regia.quando(IndMailPronta, [conferma] {
            EXPECT_EQ(g_ChiamanteIndMail, "TrasmissioneSuFloppy");
            if (!conferma) {
                g_EmailValida = true;
                IndMail::instance().unload();
                return;
            }
            DigitaEConfermaIndirizzo("anna@esempio.it");
        });
    }
};

TEST_F(SalvataggioR1Test, BothFilesWrittenAgainAndMovedIntoTrasmissioni) {
    // Only the riconosciuto copy is there: both are written and replaced.
    QDir().mkpath(program.folder() + "/Trasmissioni");
    kl::textfile::writeAll(program.folder() + "/Trasmissioni/" + nome(60), "vecchia copia\r\n");
    versione();
    dialogs.expectMessage("I file \r\n" + nome(40) + "\r\n" + nome(60) + "\r\n sono stati salvati nella cartella " +
                          cartella());
    Regia regia;
    mail(regia, true);
    QTest::mouseClick(c<QLabel>("Label1"), Qt::LeftButton);
    dialogs.verify();
    for (int stato : {40, 60}) {
        EXPECT_FALSE(programFileExists(nome(stato)));
        QFile copia(program.folder() + "/Trasmissioni/" + nome(stato));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copia.readAll().endsWith("#Z#,#EOF#\r\n"));
    }
    EXPECT_EQ(g_FileDPS, nome(60));
    EXPECT_TRUE(RendTrasmis::isLoaded());
}

TEST_F(SalvataggioR1Test, AnExistingConsuntivoCopyEndsTheSaveOfAnotherDirective) {
    g_Autocertificato = "N";
    QDir().mkpath(program.folder() + "/Trasmissioni");
    kl::textfile::writeAll(program.folder() + "/Trasmissioni/" + nome(40), "copia\r\n");
    versione();
    dialogs.expectMessage("Il file " + nome(40) + " è già stato salvato nella cartella " + cartella());
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_FALSE(IndMail::isLoaded());
    EXPECT_FALSE(programFileExists(nome(40)));
    EXPECT_FALSE(QFile::exists(program.folder() + "/Trasmissioni/" + nome(60)));
}

TEST_F(SalvataggioR1Test, AConsuntivoFileWithoutTrailerIsNotMoved) {
    // The e-mail window left; an incomplete file from an earlier attempt.
    kl::textfile::writeAll(program.folder() + "/" + nome(40), "#Z#,#0#\r\n#A#,#1#\r\n");
    versione();
    dialogs
        .expectMessage(righeMessaggio(
            {"Il file contenente i dati del modello R1:", QDir::toNativeSeparators(program.folder() + "/" + nome(40)),
             "è incompleto. Procedere ad una nuova stampa",
             "del modello R1 definitivo e rieffettaure la trasmissione.se l'anomalia persiste "
             "contattare l'assistenza."}))
        .withTitle("Anomalie nella trasmissione");
    Regia regia;
    mail(regia, false);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(programFileExists(nome(40)));
    EXPECT_FALSE(QFile::exists(program.folder() + "/Trasmissioni/" + nome(40)));
}

TEST_F(SalvataggioR1Test, NoFileWrittenIsAnAnomaly) {
    versione();
    dialogs.expectMessageContaining("Si è verificata una anomalia.\r\nIl file " + nome(40) + "\r\n");
    Regia regia;
    mail(regia, false);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_TRUE(QDir(program.folder() + "/Trasmissioni").isEmpty());
}

TEST_F(SalvataggioR1Test, TheFunzionarioRunModeRefusesBeforeAnything) {
    g_ModoEsecuzione = "FUNZIONARIO";
    dialogs.expectMessage("In modalità 'Funzionario' non è possibile effettuare il salvataggio.")
        .withTitle("Salvataggio Dati");
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_FALSE(QFileInfo::exists(program.folder() + "/Trasmissioni"));
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(SalvataggioR1Test, ARefusedVersionMayBeOverridden) {
    services.rescript(percorso("VERSIONE"), ScriptedReply::text("9.0.0#9.0.0#"));
    dialogs.expectMessage(kVersioneAnnunciata);
    dialogs.expectMessageContaining("non è autorizzata");
    dialogs.expectMessageContaining("Continuare comunque l'operazione di copia su dischetto?").answer(kl::Answer::No);
    c("cmdSalva")->click();
    dialogs.verify();
    EXPECT_FALSE(IndMail::isLoaded());
}

// While the save waits for the version service the window neither closes
// (its exit command, its caption, its title-bar button) nor starts the
// command again: the reply reaches the window that asked for it.
TEST_F(SalvataggioR1Test, TheWindowStaysWhileTheSaveWaitsForTheVersion) {
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    services.rescript(percorso("VERSIONE"),
                      ScriptedReply::text("9.0.0#9.0.0#").heldUntil(tentati.get_future().share()));
    const QPointer<RendTrasmis> w(&finestra());
    Regia regia;
    regia.quando([this] { return !richiesteA(percorso("VERSIONE")).isEmpty(); },
                 [w, &tentati] {
                     if (w) w->control<QPushButton>("CmdEsci")->click();
                     if (w) QTest::mouseClick(w->control<QLabel>("lblEsci"), Qt::LeftButton);
                     if (w) w->close();
                     if (w) w->control<QPushButton>("cmdSalva")->click();
                     tentati.set_value();
                 });
    dialogs.expectMessage(kVersioneAnnunciata);
    dialogs.expectMessageContaining("non è autorizzata");
    dialogs.expectMessageContaining("Continuare comunque l'operazione di copia su dischetto?").answer(kl::Answer::No);
    w->control<QPushButton>("cmdSalva")->click();
    EXPECT_TRUE(regia.finita()) << "the commands were tried while the reply waited";
    dialogs.verify();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(richiesteA(percorso("VERSIONE")).size(), 1);
    w->control<QPushButton>("CmdEsci")->click();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(SalvataggioR1Test, TheErrorTrap) {
    dialogs.expectMessage("Disco pieno - Inserire un altro floppy e premere OK")
        .withTitle("Errore sul floppy disk")
        .answer(kl::Answer::Ok);
    EXPECT_EQ(ErroreSalvataggio(kl::AppError(61, "Disco pieno")), DopoErroreSalvataggio::Riprova);
    dialogs.expectMessage("Disco pieno - Inserire un altro floppy e premere OK").answer(kl::Answer::Cancel);
    EXPECT_EQ(ErroreSalvataggio(kl::AppError(61, "Disco pieno")), DopoErroreSalvataggio::Chiudi);
    dialogs.expectMessage("Errore di accesso al percorso/file").withTitle("Errore sul floppy disk");
    EXPECT_EQ(ErroreSalvataggio(kl::AppError(75, "Errore di accesso al percorso/file")), DopoErroreSalvataggio::Chiudi);
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("Errore di accesso al percorso/file");
    dialogs.expectMessage("Resume");
    EXPECT_EQ(ErroreSalvataggio(kl::AppError(75, "Errore di accesso al percorso/file")),
              DopoErroreSalvataggio::Riprova);
    dialogs.verify();
}

}  // namespace
