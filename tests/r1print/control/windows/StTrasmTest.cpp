// The print-and-send window on the sample dossier: the print kind and
// section its options set, the sections offered, the hover underline, a
// draft print through the chosen print form (to the recording printer and
// to a PDF file chosen in the printer set-up), and the draft of the income
// statement refused while another workstation holds the receipts database.

#include "support/Regia.h"
#include "r1print/R1Fixture.h"
#include "r1print/R1PrintFolder.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/control/windows/StTrasm.h"
#include "r1print/current/windows/StRendiconti_M_NEW.h"
#include "r1print/oldm/windows/StRendiconti.h"
#include "r1print/oldp/windows/StRendiconti_P.h"
#include "r1print/p/windows/StRendiconti_P_NEW.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "support/ServiceStandIn.h"
#include "support/fixtures/OtherWorkstation.h"
#include "services/ServiceProtocol.h"
#include "transmission/TransmissionGlobals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>

#include <gtest/gtest.h>

namespace {

const QString kMessaggio3356 = QStringLiteral(
    "Per poter effettuare la stampa del 'Conto Economico' è necesario che nessun altro utente sia connesso alla "
    "base dati di VX7310.");
const QString kMessaggioErrore =
    QStringLiteral("Si è verificato un errore di accesso ai dati di VX7310, stampa non effettuabile.");

class StTrasmTest : public R1Fixture {
protected:
    ~StTrasmTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_TipoStampa.clear();
        g_SezioneDaStampare.clear();
        g_StampaModuloVuoto = false;
        g_VociSpesaValide.clear();
        g_Decentrato.clear();
        g_ModoEsecuzione.clear();
        g_StampaInCorso = false;
        g_PathMdb.clear();
        g_ParametriReport.clear();
        g_ConvenzioneRep.clear();
    }

    // The sample dossier with its reports and blank modules in the program
    // folder, its directive printing with the current M form.
    void prepara() {
        buildR1();
        sql("UPDATE Rendiconti SET RelazioneAttivita = 'Attività svolte come da convenzione.'");
        copiaFileStampaR1(program.folder());
        sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
        g_PathMdb = g_dbKL5500->name();
        g_VociSpesaValide = QStringLiteral("abcde");
        g_AnnGestEsteso = QStringLiteral("2008/2009");
        g_Decentrato = QStringLiteral("M");
        g_ConvenzioneRep = g_NumProtAtto;
    }

    static StTrasm& apri() {
        StTrasm& w = StTrasm::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return StTrasm::instance().control<T>(nome);
    }
    static void premi(const char* opzione) { c<QRadioButton>(opzione)->click(); }

    // The print form, shown modally by the draft print, is closed once its
    // print has ended (its exit enabled again); `mostrato` tells whether it
    // came up. The form is watched for as long as the returned object lives,
    // with no time limit: a slow print is waited for, not given up on.
    template <class Modulo = StRendiconti_M_NEW>
    [[nodiscard]] static std::unique_ptr<Regia> chiudiModuloAStampaFinita(bool& mostrato) {
        mostrato = false;
        auto regia = std::make_unique<Regia>();
        regia->quando(
            [] {
                return Modulo::isLoaded() && Modulo::instance().isVisible() &&
                       Modulo::instance().template control<QPushButton>("CmdEsci")->isEnabled() &&
                       Modulo::instance().unload();
            },
            [&mostrato] { mostrato = true; });
        return regia;
    }
};

TEST_F(StTrasmTest, TheOptionsSetThePrintKindAndSection) {
    prepara();
    g_TipoStampa = "Definitiva";
    g_SezioneDaStampare = "Sez2";
    StTrasm& w = apri();
    EXPECT_EQ(w.helpContext(), 21200);
    EXPECT_EQ(g_TipoStampa, "SEZIONI-COMPILATE") << "every opening starts with all compiled sections";
    EXPECT_EQ(g_SezioneDaStampare, "");
    EXPECT_TRUE(c<QRadioButton>("optSoloCompilate")->isChecked());
    EXPECT_TRUE(c("PanSez")->isHidden());
    EXPECT_TRUE(c("cmdInvia1")->isEnabled());
    EXPECT_TRUE(c("cmdStBozza")->isEnabled());

    premi("optTutto");
    EXPECT_EQ(g_TipoStampa, "MODULO-VUOTO");
    EXPECT_EQ(g_SezioneDaStampare, "");
    EXPECT_TRUE(c("PanSez")->isHidden());

    const struct {
        const char* opzione;
        const char* tipo;
    } singole[] = {{"Option1", "BOZZA-SINGOLA"}, {"Option2", "ANTEPRIMA"}};
    const QStringList sezioni{"Frontespizio", "Sez1", "Sez2", "Sez34", "Sez5a", "Sez5b", "NonRend", "ContoEconomico"};
    for (const auto& s : singole) {
        SCOPED_TRACE(s.opzione);
        premi("optSoloCompilate");
        premi(s.opzione);
        EXPECT_EQ(g_TipoStampa, s.tipo);
        EXPECT_EQ(g_SezioneDaStampare, "Frontespizio");
        EXPECT_TRUE(w.control<QRadioButton>("OptSez", 0)->isChecked());
        EXPECT_FALSE(c("PanSez")->isHidden());
        for (int i = 0; i < sezioni.size(); ++i) {
            w.control<QRadioButton>("OptSez", i)->click();
            EXPECT_EQ(g_SezioneDaStampare, sezioni[i]) << i;
            EXPECT_EQ(g_TipoStampa, s.tipo) << "a section leaves the kind";
        }
    }

    // A click on the background while a section is chosen: back to all
    // compiled sections.
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(630, 550), QPointF(630, 550), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &clic);
    EXPECT_EQ(g_TipoStampa, "SEZIONI-COMPILATE");
    EXPECT_EQ(g_SezioneDaStampare, "");
    EXPECT_TRUE(c<QRadioButton>("optSoloCompilate")->isChecked());
    EXPECT_TRUE(c("PanSez")->isHidden());
    // Without the section panel a click changes nothing.
    premi("optTutto");
    QCoreApplication::sendEvent(&w, &clic);
    EXPECT_EQ(g_TipoStampa, "MODULO-VUOTO");
}

// A click that lands on a control of the window (the section panel between
// its options, the draft frame, a caption) is not a click on the window's
// background: the chosen section stays.
TEST_F(StTrasmTest, AClickOnAControlKeepsTheChosenSection) {
    prepara();
    StTrasm& w = apri();
    for (const char* controllo : {"PanSez", "FraBozza", "Gruppo", "Label12"}) {
        SCOPED_TRACE(controllo);
        premi("Option1");
        w.control<QRadioButton>("OptSez", 3)->click();
        QWidget* sotto = c(controllo);
        const QPointF punto(sotto->width() - 3, sotto->height() - 3);
        QMouseEvent clic(QEvent::MouseButtonPress, punto, sotto->mapToGlobal(punto), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(sotto, &clic);
        EXPECT_EQ(g_TipoStampa, "BOZZA-SINGOLA");
        EXPECT_EQ(g_SezioneDaStampare, "Sez34");
        EXPECT_FALSE(c("PanSez")->isHidden());
    }
}

TEST_F(StTrasmTest, ThePreviewInTheDebugModeAndTheIncomeStatementByDirective) {
    prepara();
    const struct {
        const char* modo;
        const char* voci;
        const char* assoc;
        bool anteprima;
        bool contoEconomico;
    } casi[] = {
        {"", "abcde", "N", false, false},
        {"DEBUG", "abcde", "N", true, false},
        {"FUNZIONARIO", "fghil", "N", false, true},
        {"", "mnopq", "N", false, true},
        {"", "FGHIL", "N", false, false},
        {"", "fghi", "N", false, false},
        {"", "abcde", "S", false, true},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(testing::Message() << k.modo << " " << k.voci << " " << k.assoc);
        g_ModoEsecuzione = k.modo;
        g_VociSpesaValide = k.voci;
        sql(QStringLiteral("UPDATE Direttiva SET AssocMacrovoci = '%1'").arg(k.assoc));
        StTrasm& w = apri();
        EXPECT_EQ(!c("Option2")->isHidden(), k.anteprima);
        EXPECT_EQ(!w.control("OptSez", 7)->isHidden(), k.contoEconomico);
        EXPECT_FALSE(w.control("OptSez", 6)->isHidden());
        w.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StTrasmTest, TheMouseUnderlinesOneCaptionAtATime) {
    prepara();
    StTrasm& w = apri();
    const auto sottolineate = [&w] {
        QStringList out;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->font().underline()) out << l->objectName();
        return out;
    };
    const auto sopra = [](QWidget* widget) {
        QEvent entra(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &entra);
    };
    const struct {
        const char* sotto;
        const char* sottolineata;
    } casi[] = {
        {"cmdStBozza", "lblStBozza"},
        {"lblStBozza", "lblStBozza"},
        {"cmdImpostaPrinter", "lblImpostaPrinter"},
        {"lblImpostaPrinter", "lblImpostaPrinter"},
        {"CmdStMaturati", "LblMaturati"},
        {"LblMaturati", "LblMaturati"},
        {"cmdRitorna", "LblRitorna"},
        {"LblRitorna", "LblRitorna"},
    };
    for (const auto& k : casi) {
        sopra(c(k.sotto));
        EXPECT_EQ(sottolineate(), QStringList{k.sottolineata}) << k.sotto;
    }
    for (const char* sfondo : {"FraBozza", "optSoloCompilate", "optTutto"}) {
        sopra(c("cmdStBozza"));
        sopra(c(sfondo));
        EXPECT_EQ(sottolineate(), QStringList()) << sfondo;
    }
    sopra(c("cmdRitorna"));
    sopra(&w);
    EXPECT_EQ(sottolineate(), QStringList()) << "the background";
}

TEST_F(StTrasmTest, TheCaptionsPressTheirCommandsAndThePrintsOfTheWindow) {
    prepara();
    apri();
    const auto clic = [](QWidget* widget) {
        QMouseEvent rilascio(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &rilascio);
    };
    // The maturati print refuses a dossier without its closing
    // certification printed; the detail asks first which activities.
    sql("DELETE FROM Stampati");
    dialogs.expectMessageContaining("Per poter stampare l'elenco dei maturati pubblici rideterminati")
        .withTitle("Stampa non disponibile");
    clic(c("LblMaturati"));
    dialogs.verify();
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    dialogs.expectMessageContaining("Nessuna attività rendicontata");
    c<QPushButton>("CmdSTdettaglioAtt18")->click();
    dialogs.verify();
    EXPECT_TRUE(c("PanAttesa")->isHidden());

    // The definitive command's caption presses it: without the region's
    // services the gate stops at its first central call, the operator-code
    // check, with the transfer's failure, and lets the receipts database go.
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione").withTitle("Errore di trasmissione");
    dialogs.expectMessageContaining("Errore in risposta del server.")
        .withTitle("KL5500 - Controllo Cambio Codice Operatore");
    g_InvioDaStTrasm = true;
    clic(c("LblInvia1"));
    dialogs.verify();
    EXPECT_FALSE(g_InvioDaStTrasm);
    EXPECT_NE(g_TipoStampa, "Definitiva");
    EXPECT_EQ(g_cnVX7310, nullptr);
    EXPECT_EQ(g_dbVX7310, nullptr);
    clic(c("LblRitorna"));
    EXPECT_FALSE(StTrasm::isLoaded());
}

TEST_F(StTrasmTest, ADraftOfAllSectionsPrintsThroughTheCurrentForm) {
    prepara();
    apri();
    bool mostrato = false;
    auto chiusura = chiudiModuloAStampaFinita(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_EQ(g_TipoStampa, "SEZIONI-COMPILATE");
    EXPECT_FALSE(g_StampaModuloVuoto);
    ASSERT_FALSE(device->endedJobs().empty());
    EXPECT_TRUE(printed("SEZIONI-COMPILATE"));
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(StTrasm::isLoaded()) << "the window stays open";

    // The blank module, chosen among the options.
    device->clear();
    premi("optTutto");
    chiusura = chiudiModuloAStampaFinita(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(g_StampaModuloVuoto);
    EXPECT_FALSE(device->endedJobs().empty());

    // A dossier of the P layout prints through the P form's window.
    premi("optSoloCompilate");
    device->clear();
    g_Decentrato = QStringLiteral("P");
    chiusura = chiudiModuloAStampaFinita<StRendiconti_P_NEW>(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(device->endedJobs().empty());
    EXPECT_FALSE(StRendiconti_M_NEW::isLoaded());

    // Under the older rules the P layout prints through the older P form's
    // window.
    device->clear();
    sql("UPDATE Direttiva SET ObbligoChiusura = 'N'");
    chiusura = chiudiModuloAStampaFinita<StRendiconti_P>(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(StRendiconti_P_NEW::isLoaded());
    EXPECT_TRUE(printed("SEZIONI-COMPILATE"));
    EXPECT_TRUE(StTrasm::isLoaded());
}

// An M-layout directive under the older rules prints its draft through the
// older form, into the PDF file chosen in the printer set-up.
TEST_F(StTrasmTest, ADraftOfAnOlderMDossierPrintsThroughTheOlderForm) {
    prepara();
    sql("UPDATE Direttiva SET ObbligoChiusura = 'N'");
    const QString pdf = QDir(program.folder()).filePath("R1-bozza-vecchioM.pdf");
    apri();
    dialogs.expectPrinter().answer(pdf);
    c<QPushButton>("cmdImpostaPrinter")->click();
    bool mostrato = false;
    const auto chiusura = chiudiModuloAStampaFinita<StRendiconti>(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    dialogs.verify();
    EXPECT_TRUE(mostrato);
    EXPECT_FALSE(StRendiconti_M_NEW::isLoaded());
    EXPECT_EQ(g_TipoStampa, "SEZIONI-COMPILATE");
    EXPECT_GT(QFile(pdf).size(), 10000) << "the file is whole once the print form has closed";
    EXPECT_TRUE(StTrasm::isLoaded());
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDM_BOZZA_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDM_BOZZA_PDF"));
}

TEST_F(StTrasmTest, AFailedDraftIsReportedAndTheWindowStays) {
    prepara();
    apri();
    g_AnnGest = "20X9";  // the directive lookup fails
    dialogs.expectMessage(kMessaggioErrore).withButtons(kl::Buttons::Ok);
    c<QPushButton>("cmdStBozza")->click();
    dialogs.verify();
    EXPECT_FALSE(StRendiconti_M_NEW::isLoaded());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(StTrasm::isLoaded());
}

TEST_F(StTrasmTest, TheIncomeStatementWaitsForTheReceiptsDatabaseAlone) {
    prepara();
    g_VociSpesaValide = "fghil";
    StTrasm& w = apri();
    premi("Option1");
    w.control<QRadioButton>("OptSez", 7)->click();
    ASSERT_EQ(g_SezioneDaStampare, "ContoEconomico");
    {
        kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
        dialogs.expectMessage(kMessaggio3356).withButtons(kl::Buttons::Ok);
        c<QPushButton>("cmdStBozza")->click();
        dialogs.verify();
        EXPECT_FALSE(StRendiconti_M_NEW::isLoaded());
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_EQ(g_dbVX7310, nullptr);
    }
    // Alone, the income statement prints with the database held, and the
    // database is released afterwards.
    bool tenuto = false;
    dialogs.expectMessage("Stampa effettuata.").andDo([&] { tenuto = g_dbVX7310 && g_dbVX7310->isOpen(); });
    bool mostrato = false;
    const auto chiusura = chiudiModuloAStampaFinita(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    dialogs.verify();
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(tenuto);
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_FALSE(device->endedJobs().empty());
}

TEST_F(StTrasmTest, ThePrinterSetUpSendsTheDraftToAPdfFile) {
    prepara();
    const QString pdf = QDir(program.folder()).filePath("R1-bozza.pdf");
    apri();
    dialogs.expectPrinter();  // cancelled: the printer stays
    c<QPushButton>("cmdImpostaPrinter")->click();
    dialogs.expectPrinter().answer(pdf);
    c<QPushButton>("cmdImpostaPrinter")->click();
    dialogs.verify();
    bool mostrato = false;
    const auto chiusura = chiudiModuloAStampaFinita(mostrato);
    c<QPushButton>("cmdStBozza")->click();
    EXPECT_TRUE(mostrato);
    EXPECT_TRUE(device->endedJobs().empty()) << "nothing reaches the earlier printer";
    EXPECT_GT(QFile(pdf).size(), 10000) << "the file is whole once the print form has closed";
}

// While the definitive print waits for a central reply the window neither
// closes (its return command, its title-bar button) nor starts the command
// again: the reply reaches the window that asked for it.
TEST_F(StTrasmTest, TheWindowStaysWhileTheDefinitivePrintWaits) {
    prepara();
    StTrasm& w = apri();
    const QPointer<StTrasm> finestra(&w);
    kl::test::ServiceStandIn services;
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    services.script("/codice",
                    kl::test::ScriptedReply::text("ERRORE: pratica bloccata").heldUntil(tentati.get_future().share()));
    kl::IniFile(program.iniPath()).write("CONNESSIONE", "CTRLCAMBIOCODICE", services.url("/codice"));
    const QString prefisso = std::exchange(g_PrefissoUrlHost, QString());
    const QString ini = g_cFileINI.NomeFile();
    g_cFileINI.setNomeFile(program.iniPath());
    Regia regia;
    regia.quando([&services] { return !services.requests().isEmpty(); },
                 [finestra, &tentati] {
                     if (finestra) finestra->control<QPushButton>("cmdRitorna")->click();
                     if (finestra) finestra->close();
                     if (finestra) finestra->control<QPushButton>("cmdInvia1")->click();
                     tentati.set_value();
                 });
    dialogs.expectMessageContaining("ERRORE: pratica bloccata").withTitle("Errore restituito dal Server");
    c<QPushButton>("cmdInvia1")->click();
    EXPECT_TRUE(regia.finita()) << "the commands were tried while the reply waited";
    dialogs.verify();
    ASSERT_TRUE(finestra);
    EXPECT_TRUE(StTrasm::isLoaded());
    EXPECT_EQ(services.requests().size(), 1);
    c<QPushButton>("cmdRitorna")->click();
    EXPECT_FALSE(StTrasm::isLoaded());
    // The window, and its connection to the stand-in, go before the stand-in.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_PrefissoUrlHost = prefisso;
    g_cFileINI.setNomeFile(ini);
}

// The window's transfer object fills the window's reply members.
TEST_F(StTrasmTest, TheReplyMembersOfTheWindow) {
    prepara();
    StTrasm& w = apri();
    kl::test::ServiceStandIn services;
    services.script("/vuota", kl::test::ScriptedReply::text(""));
    services.script("/testo", kl::test::ScriptedReply::text(QByteArray(3000, 'x')));
    Destinazione d;
    d.urlServizio = services.url("/vuota");
    w.m_TestoRisposta = "vecchia";
    ASSERT_TRUE(InviaRichiesta(w, d, {{"a", "1"}}));
    EXPECT_TRUE(w.m_RispostaRicevuta);
    EXPECT_EQ(w.m_CodiceErroreInet, 0);
    EXPECT_EQ(w.m_TestoRisposta, "");
    d.urlServizio = services.url("/testo");
    ASSERT_TRUE(InviaRichiesta(w, d, {{"a", "1"}}));
    EXPECT_EQ(w.m_TestoRisposta, QString(3000, 'x')) << "gathered chunk by chunk";
    EXPECT_TRUE(w.m_FineLettura);

    d.urlServizio = "http://servizi.invalid/x";
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12007")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    ASSERT_TRUE(InviaRichiesta(w, d, {{"a", "1"}}));
    dialogs.verify();
    EXPECT_TRUE(dialogs.shown().back().text.endsWith(
        "\r\nProvare a cambiare le impostazioni del server Proxy da PROPRIETA' di INTERNET EXPLORER"));
    EXPECT_FALSE(w.m_RispostaRicevuta);
    EXPECT_EQ(w.m_CodiceErroreInet, 12007);
}

}  // namespace
