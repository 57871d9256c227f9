#include "DossierFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/ProgramVersion.h"
#include "core/ReportedActivityTypes.h"
#include "core/cFileINI.h"
#include "menu/AssistanceMail.h"
#include "menu/AssistanceRequest.h"
#include "menu/MenuTexts.h"
#include "menu/OpzioniUtente.h"
#include "menu/windows/Browser.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/ImmaginiProv.h"
#include "menu/windows/Main.h"
#include "menu/windows/NotaInformativaDPS.h"
#include "menu/windows/PathVX7310.h"
#include "menu/windows/VisCorsi.h"
#include "rendiconto/windows/FrmRendiconti.h"
#include "selection/windows/SelCorso.h"
#include "selection/windows/Selezion.h"
#include "selection/windows/frmFlagAgg.h"
#include "menu/windows/frmBackup.h"
#include "menu/windows/frmOpzioni.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ini/SettingsStore.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/Forms.h"
#include "transmission/windows/StCertSp.h"
#include "transmission/windows/Trasmis.h"
#include "support/ModalOpening.h"
#include "support/ProgramEndReset.h"
#include "support/ServiceStandIn.h"
#include "support/fixtures/DatabaseListing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <future>
#include <functional>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

// A GIF of one colour, as the province logos are delivered (Qt reads GIF
// but cannot write it): 8-bit literal LZW codes, a clear code before the
// code table would grow, so every code stays 9 bits wide.
QByteArray gif(int width, int height) {
    QByteArray data("GIF89a");
    auto word = [&data](int v) { data.append(char(v & 0xFF)).append(char(v >> 8)); };
    word(width);
    word(height);
    data.append(char(0xF0)).append('\0').append('\0');  // 2-colour palette
    data.append("\x1E\x46\x96\xFF\xFF\xFF", 6);
    data.append(',');
    word(0);
    word(0);
    word(width);
    word(height);
    data.append('\0').append(char(8));
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < width * height; ++i) {
        if (i % 254 == 0) put(256);
        put(0);
    }
    put(257);
    if (count) codes.append(char(bits & 0xFF));
    for (int i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        data.append(char(block.size())).append(block);
    }
    data.append('\0').append(';');
    return data;
}

class RecordedHelp : public kl::HelpDisplay {
public:
    void showTopic(const QString&, int topic) override { topics << topic; }
    QList<int> topics;
};

// The fixture dossier on the current structure, a settings store and a help
// of their own, the upgrade note off; Main is shown on its own.
class MainTest : public DossierFixture {
protected:
    MainTest() {
        kl::setSettingsFolder(settings.path());
        previousHelp = kl::setHelpDisplay(&help);
        g_Versione = "Ver. 6.4.9";
        g_MostraNotaAggiornamento = false;
        g_CaricamentoInizialeEseguito = false;
        g_Decentrato = "M";
        g_ProvPratica = "TO";
        g_ModoEsecuzione.clear();
    }
    ~MainTest() override {
        try {
            kl::Forms::unloadAll();
        } catch (const kl::ProgramEnded&) {
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setHelpDisplay(previousHelp);
        kl::setSettingsFolder(QString());
        g_Versione.clear();
        g_ProvPratica.clear();
        g_Decentrato.clear();
        g_MostraNotaAggiornamento = false;
        g_CaricamentoInizialeEseguito = false;
        g_OptCambia = g_OptAumenta = g_OptSottolinea = false;
        g_ModoEsecuzione.clear();
        g_FileAiuto.clear();
    }
    void buildProgram(int logoWidth = 200, int logoHeight = 66) {
        build();
        QFile logo(program.folder() + "/TO.gif");
        ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
        logo.write(gif(logoWidth, logoHeight));
        logo.close();
        QFile pagina(program.folder() + "/aiuto.html");
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
        pagina.close();
        g_FileAiuto = program.folder() + "/aiuto.html";
        g_PathMdb = program.localDatabasePath();
    }
    // The program on the services' stand-in, its settings file in use and
    // its version 6.4.9, for the version check.
    void buildForTheVersionCheck(const kl::test::ServiceStandIn& services) {
        program.servicesAt(services.baseUrl());
        buildProgram();
        g_cFileINI.setNomeFile(program.iniPath());
        impostaVersioneProgramma({6, 4, 9});
    }
    // The services' stand-in of a test, let go only after the windows are
    // unloaded: the menu's transfer keeps its connection to it open until
    // then, and a stand-in stopped first would wait for it to time out.
    kl::test::ServiceStandIn& standIn() { return standIn_.emplace(); }
    std::optional<kl::test::ServiceStandIn> standIn_;
    // Shows the menu, as the frame does, and returns it activated.
    // The menu of a new start: an end of the program earlier in the test is
    // forgotten.
    static Main& shown() {
        kl::test::forgetProgramEnd();
        Main& w = Main::instance();
        w.showModeless();
        QCoreApplication::processEvents();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* name) {
        return Main::instance().control<T>(name);
    }
    static void hover(QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
    }
    static QColor colour(const char* label) { return c<QLabel>(label)->palette().color(QPalette::WindowText); }
    // A second activation: another window was shown over the menu and closed.
    static void activateAgain() {
        NotaInformativaDPS::instance().showModeless();
        QCoreApplication::processEvents();
        NotaInformativaDPS::instance().unload();
        Main::instance().activateWindow();
        Main::instance().showModeless();
        QCoreApplication::processEvents();
    }

    TempFolder settings;
    RecordedHelp help;
    kl::HelpDisplay* previousHelp = nullptr;
};

TEST_F(MainTest, CaptionAndTheMaintenanceButtonsByCommandLine) {
    buildProgram();
    kl::setRawCommandLine("debug");
    g_ModoEsecuzione = "DEBUG";
    Main& w = shown();
    EXPECT_EQ(w.windowTitle(), "DICHIARAZIONE DI SPESA e RENDICONTO   -   Ver. 6.4.9 modalità DEBUG   -   (KL5500)");
    EXPECT_FALSE(c("cmdCancellaDatiPratiche")->isVisibleTo(&w));
    EXPECT_FALSE(c("cmdUnificaBasiDatiMorvelli")->isVisibleTo(&w));
    EXPECT_EQ(w.helpContext(), 20000);
    EXPECT_FALSE(c("Panel_Attesa")->isVisibleTo(&w));
    EXPECT_EQ(w.size(), QSize(619, 505));
    EXPECT_EQ(c<QPushButton>("cmdInfo")->toolTip(), "Verifica aggiornamenti versione");
    EXPECT_EQ(c<QLabel>("lblScarica")->text(), "Scarica pratica da Internet / Aggiorna Base Dati");
    // The operator frame is white over the window's background picture.
    const QBrush cornice = c("Frame2")->palette().brush(QPalette::Window);
    EXPECT_EQ(cornice.style(), Qt::SolidPattern);
    EXPECT_EQ(cornice.color(), QColor(Qt::white));
    EXPECT_TRUE(c("Frame2")->autoFillBackground());
    EXPECT_THROW(w.unload(), kl::ProgramEnded);

    kl::setRawCommandLine("DEBUG");
    g_dbKL5500 = program.openLocal();
    Main& again = shown();
    EXPECT_TRUE(c("cmdCancellaDatiPratiche")->isVisibleTo(&again));
    EXPECT_TRUE(c("cmdUnificaBasiDatiMorvelli")->isVisibleTo(&again));
    // No caption beside them: each shows a picture and says what it does.
    for (const char* manutenzione : {"cmdCancellaDatiPratiche", "cmdUnificaBasiDatiMorvelli"}) {
        EXPECT_FALSE(qobject_cast<QPushButton*>(c(manutenzione))->icon().isNull()) << manutenzione;
        EXPECT_FALSE(c(manutenzione)->toolTip().isEmpty()) << manutenzione;
    }
    for (const char* on : {"cmdImporta", "lblImporta", "CmdScarica", "lblScarica", "cmdDichiar", "LblDichiar",
                           "cmdSelezion", "cmdHelp", "cmdOpzioni", "CmdVX7310", "CmdEsci", "cmdInfo", "cmdBackup",
                           "cmdMailHelp", "cmdCancellaDatiPratiche", "cmdUnificaBasiDatiMorvelli"})
        EXPECT_TRUE(c(on)->isEnabled()) << on;
    for (const char* on : {"cmdInvia", "lblInvia", "cmdStampa", "LblStampa", "CmdRendiconto", "LblRendiconto"})
        EXPECT_TRUE(c(on)->isEnabled()) << on;
    for (const char* on : {"LblBackup", "lblMailHelp"}) EXPECT_TRUE(c(on)->isEnabled()) << on;
}

TEST_F(MainTest, TheBackupWindowDisablesTheMenuAndClosesTheDatabaseWhileItIsOpen) {
    buildProgram();
    g_cFileINI.setNomeFile(program.iniPath());
    Main& w = shown();
    c<QPushButton>("cmdBackup")->click();
    ASSERT_TRUE(frmBackup::isLoaded());
    EXPECT_TRUE(frmBackup::instance().isVisible());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_FALSE(g_dbKL5500->isOpen());
    frmBackup::instance().unload();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(g_dbKL5500->isOpen());
    g_cFileINI = cFileINI();
}

TEST_F(MainTest, OperatorNamesUpTo45CharactersAreShownWhole) {
    buildProgram();
    g_DenominazioneOperatore = QString(45, 'A');
    shown();
    EXPECT_EQ(c<QLabel>("lblGrOpe")->text(), "A");
    EXPECT_EQ(c<QLabel>("lblOpe")->text(), "417");
    EXPECT_EQ(c<QLabel>("lblDenOpe")->text(), QString(45, 'A'));
    EXPECT_EQ(c<QLabel>("lblDenOpe")->toolTip(), "");
    EXPECT_EQ(c<QLabel>("LblNumPrat")->text(), "2009/1234");
    EXPECT_THROW(Main::instance().unload(), kl::ProgramEnded);

    g_dbKL5500 = program.openLocal();
    g_DenominazioneOperatore = QString(44, 'B') + "CD";
    shown();
    EXPECT_EQ(c<QLabel>("lblDenOpe")->text(), QString(42, 'B') + "...");
    EXPECT_EQ(c<QLabel>("lblDenOpe")->toolTip(), QString(44, 'B') + "CD");
}

TEST_F(MainTest, FirstActivationShowsTheUpgradeNoteThenTheDossiersToDownloadAgain) {
    buildProgram();
    sql("UPDATE Corsi SET Prov_Pratica = '' WHERE IdAttivita = 1001");
    g_MostraNotaAggiornamento = true;
    dialogs.expectMessage(NotaAggiornamento(true)).withTitle("KL5500").withIcon(kl::Icon::Information);
    dialogs
        .expectMessage(
            "Per completare correttamente l'aggiornamento della procedura all'attuale Ver. 6.4.9, è "
            "necessario riscaricare le seguenti pratiche:\r\n\r\n- 2009/1234, direttiva 60 2009 - " +
            kl::CStr(g_dbKL5500->openRecordset("SELECT Descrizione FROM Direttiva WHERE CodDiret = 60")->field(0)) +
            "\r\n")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Information);
    shown();
    dialogs.verify();
    EXPECT_FALSE(g_MostraNotaAggiornamento);
    EXPECT_TRUE(NotaAggiornamento(true).startsWith("Aggiornamento dell'applicativo alla Ver. 6.4.9.\r\nNOTA: "));
    activateAgain();  // nothing more to show
}

TEST_F(MainTest, AfterTheFirstDownloadTheHelpOpensInsteadOfTheNote) {
    buildProgram();
    g_MostraNotaAggiornamento = true;
    g_CaricamentoInizialeEseguito = true;
    shown();
    EXPECT_EQ(help.topics, QList<int>{20000});
    EXPECT_FALSE(g_MostraNotaAggiornamento);
}

TEST_F(MainTest, TheUpgradeNoteAloneWhenNothingMustBeDownloadedAgain) {
    buildProgram();
    g_MostraNotaAggiornamento = true;
    dialogs.expectMessage(NotaAggiornamento(false)).withTitle("KL5500");
    shown();
    EXPECT_TRUE(NotaAggiornamento(false).startsWith(
        "Aggiornamento dell'applicativo alla Ver. 6.4.9 completato con successo.\r\nNOTA: "));
    EXPECT_TRUE(help.topics.isEmpty());
}

TEST_F(MainTest, TheProvinceLogoIsFittedAtEveryActivation) {
    buildProgram(200, 66);  // 3000 x 990 twips
    Main& w = shown();
    const auto place = [](int left, int top, int width, int height) {
        return QRect(kl::twipsToPixelsX(left), kl::twipsToPixelsY(top), kl::twipsToPixelsX(width),
                     kl::twipsToPixelsY(height));
    };
    ASSERT_EQ(kl::twipsToPixelsX(3000), 200) << "the test's logo sizes assume 15 twips per pixel";
    EXPECT_TRUE(c("imgProv")->isVisibleTo(&w));
    // 990 x 1515 / 3000 = 499.95 -> 500; top (1365 - 500) / 2 + 1290 = 1722.5 -> 1722.
    EXPECT_EQ(c("imgProv")->geometry(), place(7635, 1722, 1515, 500));
    EXPECT_EQ(c<QLabel>("lblProvPratica")->text(), "TO");

    // A taller logo in place of the file: the library reads the folder at its load.
    QFile logo(program.folder() + "/TO.gif");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write(gif(80, 134));  // 1200 x 2010 twips: 1365 high, 1200 x 1365 / 2010 = 814.9 -> 815 wide
    logo.close();
    ImmaginiProv::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    activateAgain();
    EXPECT_EQ(c("imgProv")->geometry(), place(9150 - 815, 1290, 815, 1365));

    g_ProvPratica = "RV";
    activateAgain();
    EXPECT_FALSE(c("imgProv")->isVisibleTo(&w));
    for (const char* box : {"Shape1", "Label3", "lblProvPratica"}) EXPECT_FALSE(c(box)->isVisibleTo(&w)) << box;

    g_ProvPratica = "CN";  // no logo of that province
    activateAgain();
    EXPECT_FALSE(c("imgProv")->isVisibleTo(&w));
    EXPECT_TRUE(c("lblProvPratica")->isVisibleTo(&w));
    EXPECT_EQ(c<QLabel>("lblProvPratica")->text(), "CN");
}

TEST_F(MainTest, HoverFollowsTheDisplayOptions) {
    buildProgram();
    shown();  // default options: colour only
    EXPECT_TRUE(g_OptCambia);
    EXPECT_FALSE(g_OptAumenta);
    EXPECT_EQ(colour("lblDenOpe"), QColor(0x40, 0x40, 0x40));
    hover(c("cmdHelp"));
    EXPECT_EQ(colour("lblHelp"), QColor(Qt::red));
    EXPECT_EQ(colour("lblDenOpe"), QColor(Qt::blue));
    EXPECT_EQ(colour("Label2"), QColor(Qt::blue));
    EXPECT_EQ(colour("Label7"), QColor(Qt::black)) << "spared";
    hover(c("lblHelp"));  // over its own label: the highlight stays
    EXPECT_EQ(colour("lblHelp"), QColor(Qt::red));
    hover(c("Frame2"));
    EXPECT_EQ(colour("lblHelp"), QColor(Qt::blue));

    g_OptCambia = false;
    g_OptAumenta = true;
    EXPECT_TRUE(c<QLabel>("LblNumPrat")->font().bold());
    hover(c("cmdOpzioni"));
    EXPECT_TRUE(c<QLabel>("lblOpzioni")->font().bold());
    EXPECT_FALSE(c<QLabel>("LblNumPrat")->font().bold());
    EXPECT_FALSE(c<QLabel>("Label2")->font().bold());

    g_OptAumenta = false;
    hover(&Main::instance());  // all off: nothing changes
    EXPECT_TRUE(c<QLabel>("lblOpzioni")->font().bold());
}

TEST_F(MainTest, OptionsSavedFromTheMenuApplyAtOnceAndAreReadBackAtTheNextLoad) {
    buildProgram();
    kl::SaveSetting("FP", "KL5500", "E-Mail", "mario.rossi@esempio.it");
    shown();
    QTimer::singleShot(0, [] {
        frmOpzioni& o = frmOpzioni::instance();
        o.control<QCheckBox>("ckSottolinea")->click();
        o.control<QCheckBox>("ckCambia")->click();
        o.control<QPushButton>("cmdSalva")->click();
    });
    c<QPushButton>("cmdOpzioni")->click();
    EXPECT_FALSE(frmOpzioni::isLoaded());
    EXPECT_TRUE(g_OptSottolinea);
    EXPECT_FALSE(g_OptCambia);
    EXPECT_FALSE(c<QLabel>("lblOpzioni")->font().underline());
    hover(c("CmdEsci"));
    EXPECT_TRUE(c<QLabel>("lblEsci")->font().underline());
    EXPECT_EQ(colour("lblEsci"), QColor(Qt::blue)) << "colour change is off";

    EXPECT_THROW(Main::instance().unload(), kl::ProgramEnded);
    g_OptSottolinea = false;
    g_OptCambia = true;
    kl::SaveSetting("FP", "KL5500", "OptAumenta", "2");
    g_dbKL5500 = program.openLocal();
    shown();
    EXPECT_TRUE(g_OptSottolinea);
    EXPECT_FALSE(g_OptCambia);
    EXPECT_TRUE(g_OptAumenta) << "a stored 2 counts as on";
}

TEST_F(MainTest, LeavingMakesTheRotatingCopyAndEndsTheProgram) {
    buildProgram();
    shown();
    EXPECT_TRUE(Immagini::isLoaded());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(c("lblEsci"), &release);
    EXPECT_TRUE(kl::programEnded());
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_FALSE(Immagini::isLoaded());
    EXPECT_TRUE(QFile::exists(program.folder() + "/backup.001"));
    EXPECT_TRUE(QFile::exists(program.folder() + "/001.lst"));
}

TEST_F(MainTest, TheReceiptsCommandOpensThePathWindowFromTheMenu) {
    buildProgram();
    g_cnVX7310->close();
    g_cnVX7310.reset();
    g_cFileINI.setNomeFile(program.iniPath());
    shown();
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(PathVX7310::isLoaded());
        PathVX7310::instance().control<QPushButton>("CmdEsci")->click();
    });
    c<QPushButton>("CmdVX7310")->click();
    EXPECT_EQ(g_Provenienza, "IMPOSTA DA MAIN");
    EXPECT_FALSE(PathVX7310::isLoaded());
    g_cFileINI = cFileINI();
}

TEST_F(MainTest, TheAssistanceCommandTellsWhatToWriteThenOpensTheRequestWindow) {
    buildProgram();
    shown();
    dialogs
        .expectMessage(
            "Verrà ora precompilata una mail da inviare all'assitenza V.M.T.\r\nE' opportuno indicare il numero di "
            "telefono, la persona di riferimento e il tipo di problema riscontrato")
        .withTitle(kl::applicationTitle())
        .withIcon(kl::Icon::Information)
        .andDo([] { EXPECT_FALSE(Browser::isLoaded()) << "the message comes first"; });
    c<QPushButton>("cmdMailHelp")->click();
    dialogs.verify();
    ASSERT_TRUE(Browser::isLoaded());
    EXPECT_TRUE(Browser::instance().isVisible());
}

TEST_F(MainTest, TheContextCommandOpensTheWorkingContextWindow) {
    buildProgram();
    shown();
    QString pratica;
    QTimer::singleShot(0, [&pratica] {
        EXPECT_TRUE(Selezion::isLoaded());
        pratica = Selezion::instance().control<QComboBox>("cmbNumPratica")->currentText();
        Selezion::instance().control<QPushButton>("CmdAnnul")->click();
    });
    c<QPushButton>("cmdSelezion")->click();
    EXPECT_FALSE(Selezion::isLoaded());
    EXPECT_EQ(pratica, g_NumPratica);
}

// The declaration command runs its checks, then shows the activity choice
// modally; a failed check stops it before.
TEST_F(MainTest, TheDeclarationCommandOpensTheActivityChoiceAfterItsChecks) {
    buildProgram();
    shown();
    // The working context as the context window leaves it.
    const QString struttura = g_StrutturaProgetto;
    g_StrutturaProgetto = QStringLiteral("N");
    auto ripristina = qScopeGuard([struttura] { g_StrutturaProgetto = struttura; });
    // The choice loads with events of its own: it is closed once it shows.
    bool scelta = false;
    int attese = 0;
    std::function<void()> quandoMostrata = [&] {
        if ((!SelCorso::isLoaded() || !SelCorso::instance().isVisible()) && ++attese < 100) {
            QTimer::singleShot(10, quandoMostrata);
            return;
        }
        scelta = SelCorso::isLoaded();
        if (scelta) SelCorso::instance().unload();
    };
    QTimer::singleShot(0, quandoMostrata);
    c<QPushButton>("cmdDichiar")->click();
    EXPECT_TRUE(scelta);
    EXPECT_FALSE(SelCorso::isLoaded());

    const QString tipi = g_TipoAttRendiconto;
    g_TipoAttRendiconto = kElencoSqlVuoto;
    dialogs.expectMessageContaining("La tabella delle direttive non è aggiornata");
    dialogs.expectMessageContaining("RILASCIO PRATICHE");
    c<QPushButton>("cmdDichiar")->click();
    g_TipoAttRendiconto = tipi;
    dialogs.verify();
    EXPECT_FALSE(SelCorso::isLoaded());
}

TEST_F(MainTest, TransferStatesGatherTheReplyOrReportTheError) {
    buildProgram();
    kl::test::ServiceStandIn& services = standIn();
    QByteArray reply;
    for (int i = 0; i < 300; ++i) reply += "#riga " + QByteArray::number(i) + "#\r\n";
    services.script("/servizio", {200, reply});
    Main& w = shown();
    w.RispostaInet.clear();
    w.Inet().Execute(services.url("/servizio"), "POST", "q=1");
    w.Inet().waitWhileExecuting();
    EXPECT_EQ(w.RispostaInet.toLatin1(), reply);
    EXPECT_TRUE(w.RispostaCompletaInet);
    EXPECT_EQ(w.CodiceRispostaInet, 0);

    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    w.Inet().Execute("http://127.0.0.1:1/chiuso", "POST", "q=1");
    w.Inet().waitWhileExecuting();
    EXPECT_NE(w.CodiceRispostaInet, 0);
}

TEST_F(MainTest, TheVersionCommandRunsTheVersionCheckOnceConfirmed) {
    kl::test::ServiceStandIn& services = standIn();
    buildForTheVersionCheck(services);
    const QString percorso = QUrl(program.setting("CONNESSIONE", "VERSIONE")).path();
    services.script(percorso, kl::test::ScriptedReply::fields({"6.4.0", "6.5.0"}));
    shown();
    const QString conferma =
        "Confermando l'operazione verrà effettuata la verifica della versione dell'applicativo.\r\n(è necessario "
        "che la connessione ad internet sia stata attivata.)";
    dialogs.expectMessage(conferma)
        .withTitle("Controllo Versione")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    c<QPushButton>("cmdInfo")->click();
    EXPECT_TRUE(services.requests().isEmpty());

    dialogs.expectMessage(conferma).answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "E' disponibile una versione piu' recente dell'applicativo (6.5.0).\r\nLa presente versione "
            "dell'applicativo ( 6.4.9 ) è comunque utilizzabile.")
        .withTitle("Controllo Versione")
        .withIcon(kl::Icon::Information);
    c<QPushButton>("cmdInfo")->click();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests()[0].body, "applicativo=KL5500&anno=2001");
    EXPECT_TRUE(Main::instance().EsitoInet);

    // The wait panel the checks show and hide.
    Main::instance().mostraAttesa(true);
    EXPECT_TRUE(c("Panel_Attesa")->isVisibleTo(&Main::instance()));
    Main::instance().mostraAttesa(false);
    EXPECT_FALSE(c("Panel_Attesa")->isVisibleTo(&Main::instance()));
    resetVersioneProgramma();
    g_cFileINI = cFileINI();
}

// While a command waits for the services' reply, the menu takes no other
// command: a click on the same command, on another one (by its caption
// label too), on the backup window that would close the database under it,
// on the assistance window's request (open beside the menu) that would close
// both databases, on "Esci" and the close of the window are each told that a command is
// running and start nothing; the menu shows the wait pointer meanwhile, and
// the command then ends as it would alone.
TEST_F(MainTest, WhileACommandWaitsForTheServicesTheMenuStartsNoOtherCommand) {
    kl::test::ServiceStandIn& services = standIn();
    buildForTheVersionCheck(services);
    std::promise<void> rispondi;
    services.script(QUrl(program.setting("CONNESSIONE", "VERSIONE")).path(),
                    kl::test::ScriptedReply::fields({"6.4.0", "6.5.0"}).heldUntil(rispondi.get_future().share()));
    Main& w = shown();
    SalvaMittenteAssistenza("ufficio@ente.example");
    Browser::instance().showModeless();
    const QString inCorso =
        "E' ancora in corso l'operazione avviata in precedenza.\r\nAttenderne la conclusione prima di avviare un "
        "altro comando.";
    dialogs.expectMessageContaining("Confermando l'operazione").answer(kl::Answer::Yes);
    const auto clickLabel = [](QWidget* label) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(label, &release);
    };
    const QList<std::pair<const char*, std::function<void()>>> tries{
        {"the same command", [] { c<QPushButton>("cmdInfo")->click(); }},
        {"another command's label", [&] { clickLabel(c("LblSelezion")); }},
        {"the backup window", [] { c<QPushButton>("cmdBackup")->click(); }},
        {"the assistance window's request", [] { Browser::instance().control<QPushButton>("Command2")->click(); }},
        {"Esci", [] { c<QPushButton>("CmdEsci")->click(); }},
        {"the window's close", [&w] { w.close(); }},
    };
    for (qsizetype i = 0; i < tries.size(); ++i) dialogs.expectMessage(inCorso).withTitle("Operazione in corso");
    dialogs.expectMessageContaining("E' disponibile una versione piu' recente dell'applicativo (6.5.0).")
        .withTitle("Controllo Versione");
    // Tried as soon as the command waits for its reply, which waits for them.
    bool tried = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (tried || !w.Inet().StillExecuting()) return;
        tried = true;
        EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
        for (const auto& [what, click] : tries) {
            SCOPED_TRACE(what);
            click();
            EXPECT_FALSE(Selezion::isLoaded());
            EXPECT_FALSE(frmBackup::isLoaded());
            EXPECT_TRUE(g_dbKL5500 && g_dbKL5500->isOpen());
            EXPECT_TRUE(g_cnVX7310 && g_cnVX7310->isOpen());
            EXPECT_TRUE(g_FileZipAssistenza.isEmpty());
            EXPECT_TRUE(Main::isLoaded() && w.isVisible());
        }
        rispondi.set_value();
    });
    watch.start();
    c<QPushButton>("cmdInfo")->click();
    watch.stop();
    EXPECT_TRUE(tried);
    dialogs.verify();
    EXPECT_EQ(services.requests().size(), 1);
    EXPECT_NE(w.cursor().shape(), Qt::WaitCursor);
    // Once it has ended the menu takes commands again.
    c<QPushButton>("cmdBackup")->click();
    EXPECT_TRUE(frmBackup::isLoaded());
    frmBackup::instance().unload();
    resetVersioneProgramma();
    g_cFileINI = cFileINI();
}

TEST_F(MainTest, TheDownloadCommandRunsTheClosingDeclarationDownloadForTheClosingPeriod) {
    kl::test::ServiceStandIn& services = standIn();
    program.servicesAt(services.baseUrl());
    buildProgram();
    g_cFileINI.setNomeFile(program.iniPath());
    impostaVersioneProgramma({6, 4, 9});
    services.script(QUrl(program.setting("CONNESSIONE", "VERSIONE")).path(),
                    kl::test::ScriptedReply::fields({"6.4.0", "6.4.9"}));
    sql("UPDATE Direttiva SET ObbligoChiusura = 'N'");
    g_Quadrimestre = "C";
    shown();
    const QString locale = kl::test::databasePicture(*g_dbKL5500);
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Ok);
    dialogs.expectMessageContaining("verrà ora effettuato il controllo della versione.");
    // The download dialog is answered once it is shown, after the version
    // check (whose wait runs the event loop).
    dialogs.expectMessageContaining("è aggiornata alla versione piu' recente.")
        .withTitle("Controllo Versione")
        .andDo([] {
            QTimer::singleShot(0, [] {
                frmFlagAgg::instance().control<QRadioButton>("optDPSchiusura")->setChecked(true);
                frmFlagAgg::instance().control<QPushButton>("cmdOK")->click();
            });
        });
    dialogs.expectMessageContaining("La pratica selezionata non prevede l'obbligo della dichiarazione di chiusura.")
        .withTitle("Scarico dati non previsto.");
    c<QPushButton>("CmdScarica")->click();
    dialogs.verify();
    EXPECT_EQ(g_SceltaScarico, "DPS99");
    EXPECT_EQ(services.requests().size(), 1) << "the version check alone: the refusal asks nothing";
    EXPECT_FALSE(c("Panel_Attesa")->isVisibleTo(&Main::instance()));
    EXPECT_EQ(kl::test::databasePicture(*g_dbKL5500), locale);
    EXPECT_FALSE(Main::instance().copieChiusura().CopieEseguite);
    resetVersioneProgramma();
    g_cFileINI = cFileINI();
    g_Quadrimestre.clear();
}

// The print command: the information note first, then its checks; a
// period already transmitted opens the print window at once.
TEST_F(MainTest, ThePrintCommandShowsTheNoteThenThePrintWindow) {
    buildProgram();
    sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, NumTrasm) "
        "VALUES ('A', 417, '2009', '1', 60, '2009', '2009/1234', 1)");
    shown();
    bool nota = false;
    bool stampa = false;
    kl::test::allApertura<NotaInformativaDPS>(nota, [&stampa] { kl::test::allApertura<StCertSp>(stampa); });
    c<QPushButton>("cmdStampa")->click();
    EXPECT_TRUE(nota);
    EXPECT_TRUE(stampa);
    EXPECT_FALSE(c("Panel_Attesa")->isVisibleTo(&Main::instance()));
}

// A check that fails unexpectedly is told, and leaves neither the wait
// panel nor the busy pointer on the menu.
TEST_F(MainTest, AFailedCheckLeavesNoWaitBehind) {
    buildProgram();
    g_StrutturaProgetto = "N";
    for (int id : {1001, 1002, 1003})
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES "
                           "(%1, 2009, 1, 0, %2)")
                .arg(id)
                .arg(id == 1001 ? "0.01" : "0"));
    shown();
    bool nota = false;
    bool elenco = false;
    // The list answered Yes: the checks after it read a table now gone.
    kl::test::allApertura<NotaInformativaDPS>(nota, [this, &elenco] {
        kl::test::allApertura<VisCorsi>(elenco, [this] {
            sql("DROP TABLE AziendeCorsiDichiarazioni");
            sql("DROP TABLE Trasmessi");
            VisCorsi::instance().control<QPushButton>("cmdSi")->click();
        });
    });
    dialogs.expectMessageContaining("3078");
    c<QPushButton>("cmdStampa")->click();
    g_StrutturaProgetto.clear();
    dialogs.verify();
    EXPECT_TRUE(elenco);
    EXPECT_FALSE(StCertSp::isLoaded());
    EXPECT_FALSE(c("Panel_Attesa")->isVisibleTo(&Main::instance()));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The anomaly list answered No ends the print before its window.
TEST_F(MainTest, TheAnomalyListAnsweredNoStopsThePrint) {
    buildProgram();
    g_StrutturaProgetto = "N";
    for (int id : {1001, 1002, 1003})
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) VALUES "
                           "(%1, 2009, 1, 0, %2)")
                .arg(id)
                .arg(id == 1001 ? "0.01" : "0"));
    shown();
    bool nota = false;
    bool elenco = false;
    kl::test::allApertura<NotaInformativaDPS>(nota, [&elenco] {
        kl::test::allApertura<VisCorsi>(elenco, [] {
            EXPECT_FALSE(Main::instance().control<QWidget>("Panel_Attesa")->isVisible()) << "the list hides it";
            VisCorsi::instance().control<QPushButton>("cmdNo")->click();
        });
    });
    c<QPushButton>("cmdStampa")->click();
    g_StrutturaProgetto.clear();
    EXPECT_TRUE(nota);
    EXPECT_TRUE(elenco);
    EXPECT_FALSE(g_ProseguiStampaAnomalie);
    EXPECT_FALSE(StCertSp::isLoaded());
}

// The transmission command from its label: the note, then the question
// before the central checks; No asks nothing of the services.
TEST_F(MainTest, TheTransmissionLabelRunsTheTransmissionChecks) {
    buildProgram();
    shown();
    bool nota = false;
    kl::test::allApertura<NotaInformativaDPS>(nota);
    dialogs.expectMessageContaining("Per poter effettuare la trasmissione è necessario procedere ad")
        .withTitle("Controllo trasmissione")
        .answer(kl::Answer::No);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(c("lblInvia"), &release);
    dialogs.verify();
    EXPECT_TRUE(nota);
    EXPECT_FALSE(Trasmis::isLoaded());
}

// The final-report command refuses on the fixture's directive table, whose
// directive has no kind of operation, before any window.
TEST_F(MainTest, TheFinalReportCommandRunsItsChecks) {
    buildProgram();
    shown();
    dialogs.expectMessageContaining("La tabella delle direttive non è aggiornata.");
    c<QPushButton>("CmdRendiconto")->click();
    dialogs.verify();
    EXPECT_FALSE(FrmRendiconti::isLoaded());
}

}  // namespace
