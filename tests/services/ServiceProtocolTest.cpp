// The call protocol as the region's services see it (the bytes posted) and
// as the user sees it (acceptance, failure reports, the server-error page),
// through the version check, the simplest caller.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/base/TextFile.h"
#include "platform/sys/DesktopOpen.h"
#include "platform/ui/RunMode.h"
#include "services/OperatorCodeCheck.h"
#include "services/ServiceGlobals.h"
#include "services/TransmittedChecks.h"
#include "services/VersionCheck.h"

#include <QFile>
#include <QUrl>

#include <future>

namespace {

using kl::test::ScriptedReply;

const QString kVersioneSenzaRisposta =
    "A causa di un errore nella risposta del server non è possibile stabilire se questa versione è aggiornata.";

class ServiceProtocolTest : public ServiceCallFixture {
protected:
    ServiceProtocolTest() {
        costruisci();
        impostaVersioneProgramma({6, 4, 9});
    }
    ~ServiceProtocolTest() override { resetVersioneProgramma(); }

    QString erroreServer() const { return program.folder() + "/ErrServer.html"; }
};

TEST_F(ServiceProtocolTest, DirectAndBridgeRequestsPostTheQueryUnencodedWithTheThreeHeaderLines) {
    services.rescript(percorso("VERSIONE"), ScriptedReply::fields({"6.4.9", "6.4.9"}));
    dialogs.expectMessageContaining("è aggiornata alla versione piu' recente");
    EXPECT_TRUE(ControllaVersioneApplicativo(finestra));

    services.script(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO NON TRASMESSO"));
    g_NumPratica = "2009/12 34";
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra), EsitoPeriodo::NonTrasmesso);

    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].method, "POST");
    EXPECT_FALSE(r[0].viaBridge);
    EXPECT_EQ(r[0].path.toStdString(), percorso("VERSIONE").toStdString());
    EXPECT_EQ(r[0].body, "applicativo=KL5500&anno=2001");
    for (const auto& req : r) {
        EXPECT_EQ(req.header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(req.header("Proxy-Connection"), "Keep-Alive");
        EXPECT_EQ(req.header("HTTP").trimmed(), "Protocol Version = HTTP/1.1");
    }
    EXPECT_EQ(IntestazioniRichiesta(),
              "Content-Type: application/x-www-form-urlencoded\r\nProxy-Connection: Keep-Alive\r\n"
              "HTTP: Protocol Version = HTTP/1.1 \r\n");

    // The bridge gets the service's URL, "?" and the query, nothing encoded.
    EXPECT_TRUE(r[1].viaBridge);
    const QByteArray atteso = program.setting("CONNESSIONE", "DPS_INVIATE").toLatin1() +
                              "?v_pratica=2009/12 34&v_annosolare=2009&v_periodo=1";
    EXPECT_EQ(r[1].body, atteso);
    EXPECT_EQ(g_ParametriServizio.toLatin1(), atteso);
    EXPECT_EQ(g_UrlServizio, program.setting("CONNESSIONE", "DPS_INVIATE"));
    EXPECT_EQ(g_ServizioCorrente, servizio("DPS_INVIATE"));
}

TEST_F(ServiceProtocolTest, AValueThatWouldChangeTheRequestIsRefusedBeforePosting) {
    for (const char* gruppo : {"A&codice=1", "A=B"}) {
        g_GrupOpe = gruppo;
        dialogs
            .expectMessage(QString("Impossibile inviare la richiesta al servizio ") + servizio("CTRLCAMBIOCODICE") +
                           ": il valore del campo \"gruppo\" (" + gruppo +
                           ") contiene il carattere \"&\" o \"=\", che il servizio non accetta.")
            .withTitle("Richiesta non inviata")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(ControllaCambioCodiceOperatore(finestra));
    }
    EXPECT_TRUE(services.requests().isEmpty());
}

// One table of replies through the acceptance test and the standard
// failure report, with the messages in order and the check's result.
TEST_F(ServiceProtocolTest, RepliesThroughTheAcceptanceTestAndTheFailureReport) {
    const QString rifiutata = "Operazione non riuscita (servizio: " + servizio("VERSIONE") +
                              "). Il server ha restituito il seguente messaggio di errore: \r\n\r\n%1\r\n\r\n"
                              "Controllare i dati immessi e ritentare l'operazione, oppure contattare il servizio "
                              "di assistenza VMT riportando questo messaggio.";
    const QString paginaServer = "Si è verificato un errore sul server " + services.baseUrl() +
                                 " (servizio: " + servizio("VERSIONE") +
                                 "), cliccando su OK il sistema cercherà di visualizzare ulteriori informazioni "
                                 "sull'errore. Contattare il servizio assistenza VMT riportando questo messaggio e "
                                 "le informazioni visualizzate";
    const QByteArray pagina = "6.4.9#6.4.9#<html><body>guasto</body></html>";
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QStringList messaggi;
        QStringList titoli;
        bool paginaAperta;
    };
    const Case cases[] = {
        {"empty", ScriptedReply::text(""), {kVersioneSenzaRisposta}, {"KL5500 - Controllo Versione"}, false},
        {"refusal in lower case",
         ScriptedReply::text("6.4.0#6.4.9# errore: servizio sospeso"),
         {rifiutata.arg("6.4.0#6.4.9# errore: servizio sospeso")},
         {"Errore restituito dal Server"},
         false},
        {"refusal",
         ScriptedReply::refusal("chiave"),
         {rifiutata.arg("ERRORE: chiave")},
         {"Errore restituito dal Server"},
         false},
        // "<h" anywhere, with fields that would read as versions.
        {"server page", ScriptedReply::text(pagina), {paginaServer}, {"ERRORE"}, true},
        {"server error status", ScriptedReply::serverErrorPage(500), {paginaServer}, {"ERRORE"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        QFile::remove(erroreServer());
        desktop.aperti.clear();
        services.rescript(percorso("VERSIONE"), c.risposta);
        for (int i = 0; i < c.messaggi.size(); ++i)
            dialogs.expectMessage(c.messaggi[i]).withTitle(c.titoli[i]).withIcon(kl::Icon::Critical);
        EXPECT_FALSE(ControllaVersioneApplicativo(finestra));
        dialogs.verify();
        EXPECT_EQ(QFile::exists(erroreServer()), c.paginaAperta);
        if (c.paginaAperta) {
            EXPECT_EQ(kl::textfile::readAll(erroreServer()).toLatin1(), c.risposta.body);
            ASSERT_EQ(desktop.aperti.size(), 1);
            EXPECT_EQ(desktop.aperti[0].toLocalFile(), erroreServer());
        } else {
            EXPECT_TRUE(desktop.aperti.isEmpty());
        }
    }
}

// Where no browser can be launched the page would never be seen: the user is
// told where it was saved.
TEST_F(ServiceProtocolTest, AServerPageThatNoBrowserCanShowIsToldWithItsFile) {
    QList<QUrl> tentati;
    kl::setDesktopLauncher([&tentati](const QUrl& url) {
        tentati << url;
        return false;
    });
    services.rescript(percorso("VERSIONE"), ScriptedReply::serverErrorPage(500));
    dialogs.expectMessageContaining("Si è verificato un errore sul server ").withIcon(kl::Icon::Critical);
    dialogs
        .expectMessage(
            "Non è stato possibile aprire un browser per mostrare la pagina restituita dal server.\r\n"
            "La pagina è stata salvata nel file:\r\n" +
            erroreServer())
        .withTitle("Errore restituito dal Server")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra));
    kl::setDesktopLauncher({});
    dialogs.verify();
    EXPECT_TRUE(QFile::exists(erroreServer()));
    ASSERT_EQ(tentati.size(), 1);
    EXPECT_EQ(tentati[0].toLocalFile(), erroreServer());
    EXPECT_TRUE(desktop.aperti.isEmpty());
}

TEST_F(ServiceProtocolTest, FailedTransfersAreReportedThenSeenAsAnEmptyReply) {
    const QString trasmissione = "Si è verificato un errore in trasmissione, %1 : %2";
    // A connection dropped half-way.
    services.rescript(percorso("VERSIONE"), ScriptedReply::dropped("6.4.9#6.4.9#"));
    dialogs.expectMessageContaining(trasmissione.arg(12030).left(50))
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(kVersioneSenzaRisposta);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra));
    dialogs.verify();
    EXPECT_FALSE(finestra.esito);
    EXPECT_NE(finestra.codice, 0);

    // A reply later than the time limit: held until the limit has been told.
    finestra.inet.setRequestTimeout(std::chrono::milliseconds(200));
    std::promise<void> tardi;
    services.rescript(percorso("VERSIONE"),
                      ScriptedReply::fields({"6.4.9", "6.4.9"}).heldUntil(tardi.get_future().share()));
    dialogs.expectMessage(trasmissione.arg(12002).arg("Timeout dell'operazione"));
    dialogs.expectMessage(kVersioneSenzaRisposta);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra));
    dialogs.verify();
    EXPECT_EQ(finestra.codice, 12002);
    tardi.set_value();

    // A host that is not found: the proxy advice.
    imposta("CONNESSIONE", "VERSIONE", "http://servizi.invalid/versione.jsp");
    dialogs.expectMessage(trasmissione.arg(12007).arg("Impossibile risolvere il nome o l'indirizzo del server") +
                          "\r\nProvare a cambiare le impostazioni del server Proxy da PROPRIETA' di INTERNET "
                          "EXPLORER");
    dialogs.expectMessage(kVersioneSenzaRisposta);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra));
    EXPECT_EQ(finestra.codice, 12007);
}

TEST_F(ServiceProtocolTest, TheStandardReportByResponseCode) {
    g_ServizioCorrente = "dud/servizio.jsp";
    // 12045: the certificate advice was the whole report.
    RapportoFallimento(12045, "");
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs
        .expectMessage("Errore di connessione al server (server: " + services.baseUrl() +
                       ", servizio: dud/servizio.jsp). Riprovare in un secondo momento, oppure contattare il "
                       "servizio di assistenza VMT riportando questo messaggio.")
        .withTitle("Errore di connessione")
        .withIcon(kl::Icon::Critical);
    RapportoFallimento(12029, "<h1>pagina</h1>");
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(erroreServer()));
}

// The downloads' judgement: the link-error text refuses a reply only for
// the callers that ask for it, and a refused reply is reported and emptied.
TEST_F(ServiceProtocolTest, TheJudgementOfADownloadReply) {
    g_ServizioCorrente = "dud/scarico.jsp";
    const QString legame = "ERRORE nel collegamento. Riprovare";
    struct Case {
        const char* nome;
        QString risposta;
        bool esito;
        bool erroreCollegamento;
        const char* messaggio;  // null: accepted, nothing shown
    };
    const Case cases[] = {
        {"empty reply", "", true, true, nullptr},
        {"container", "12#\r\nfile.txt\r\n", true, true, nullptr},
        {"link error, looked for", legame, true, true, "Il server ha restituito il seguente messaggio di errore"},
        {"link error, not looked for", legame, true, false, nullptr},
        {"link error in another case", "Errore NEL COLLEGAMENTO.", true, true, nullptr},
        {"refusal", "errore: pratica", true, false, "errore: pratica"},
        {"server page", "<html>guasto</html>", true, true, "Si è verificato un errore sul server "},
        {"transfer failed", "", false, false, "Operazione non riuscita (servizio: dud/scarico.jsp)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        QString risposta = c.risposta;
        bool esito = c.esito;
        qint32 codice = 0;
        bool cicloConcluso = true;
        if (c.messaggio) dialogs.expectMessageContaining(QString::fromUtf8(c.messaggio)).withIcon(kl::Icon::Critical);
        EXPECT_EQ(RispostaScaricoAccettata({risposta, esito, codice, cicloConcluso}, c.erroreCollegamento),
                  c.messaggio == nullptr);
        dialogs.verify();
        EXPECT_EQ(risposta, c.messaggio ? QString() : c.risposta);
    }
}

TEST_F(ServiceProtocolTest, TheTransferErrorMessageNamesTheSecureServerOfTheSettings) {
    const QString base = "Si è verificato un errore in trasmissione, %1 : testo";
    EXPECT_EQ(MessaggioErroreTrasmissione(12029, "testo", "extranet.regione.example"), base.arg(12029));
    EXPECT_EQ(MessaggioErroreTrasmissione(12007, "testo", "x"),
              base.arg(12007) +
                  "\r\nProvare a cambiare le impostazioni del server Proxy da PROPRIETA' di INTERNET "
                  "EXPLORER");
    imposta("CONNESSIONE", "HOSTUPLOAD", "https://sicuro.regione.example/upload");
    EXPECT_EQ(MessaggioErroreTrasmissione(12045, "testo", HostUploadSicuro()),
              base.arg(12045) +
                  "\r\n\r\nE' necessario installare il certificato di autorizzazione per l'accesso al server sicuro "
                  "SICURO.REGIONE.EXAMPLE.\r\nPer procedere alla reinstallazione, cercare nel sistema il file "
                  "CA_ROOT.DER ed eseguire un doppio click su di esso.\r\nSe il file è assente dal sistema, "
                  "contattare il servizio assistenza");
}

TEST_F(ServiceProtocolTest, VersionsAreComparedAsTexts) {
    struct Case {
        VersioneProgramma corrente;
        QByteArray risposta;
        bool esito;
        QString messaggio;
    };
    const Case cases[] = {
        // At the third character "1" sorts before "9".
        {{2, 10, 0},
         "2.9.0#2.10.0#",
         false,
         "La presente versione dell'applicativo ( 2.10.0 ) non è aggiornata.\r\nScaricare da Internet la nuova "
         "versione: 2.10.0"},
        {{2, 9, 0},
         "2.9.0#2.9.0#",
         true,
         "La presente versione dell'applicativo ( 2.9.0 ) è aggiornata alla versione piu' recente."},
        {{2, 9, 0},
         "2.9.0#3.0.0#",
         true,
         "E' disponibile una versione piu' recente dell'applicativo (3.0.0).\r\nLa presente versione "
         "dell'applicativo ( 2.9.0 ) è comunque utilizzabile."},
        {{4, 0, 0},
         "2.9.0#3.0.0#",
         true,
         "E' disponibile una versione piu' recente dell'applicativo (3.0.0).\r\nLa presente versione "
         "dell'applicativo ( 4.0.0 ) è comunque utilizzabile."},
        // Without the closing "#" the field reader drops the last character.
        {{2, 9, 0},
         "2.9.0#2.9.01",
         true,
         "La presente versione dell'applicativo ( 2.9.0 ) è aggiornata alla versione piu' recente."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.risposta.toStdString());
        impostaVersioneProgramma(c.corrente);
        services.rescript(percorso("VERSIONE"), ScriptedReply::text(c.risposta));
        dialogs.expectMessage(c.messaggio)
            .withTitle("Controllo Versione")
            .withIcon(c.esito ? kl::Icon::Information : kl::Icon::Critical);
        EXPECT_EQ(ControllaVersioneApplicativo(finestra), c.esito);
        dialogs.verify();
    }
}

TEST_F(ServiceProtocolTest, TheTestDatabaseIsChosenOnlyWithTheCommandLineDebugAsTyped) {
    imposta("scaricoTEST", "CTRLCAMBIOCODICEtest", services.url("/KL5500test/ctrl.jsp?db=KL5500test"));
    services.script("/KL5500C/ctrl.jsp", ScriptedReply::text("OK"));
    services.script(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("OK"));

    kl::setRawCommandLine("DEBUG");
    const QString domanda =
        "Da quale DB vuoi scaricare i dati?\r\ndigitare 'A' per reda817A\r\ndigitare 'B' per reda817B\r\n"
        "digitare 'C' per reda817C\r\ndigitare 'P' per DB di Produzione\r\n(Accertarsi che il file .ini contenga i "
        "rifermenti a i servizi di TEST)";
    dialogs.expectInputBox(domanda).withTitle("Scelta DB Produzione o test").answer("x");
    dialogs.expectInputBox(domanda).answer("");  // cancelled: asked again
    dialogs.expectInputBox(domanda).answer("c");
    EXPECT_TRUE(ControllaCambioCodiceOperatore(finestra));
    EXPECT_EQ(g_UrlServizio, services.url("/KL5500C/ctrl.jsp?db=KL5500C"));
    EXPECT_EQ(g_ServizioCorrente, "KL5500C/ctrl.jsp?db=KL5500C");
    EXPECT_EQ(UrlServizioTest("CTRLCAMBIOCODICE", "A"), services.url("/KL5500A/ctrl.jsp?db=KL5500A"));

    // The run mode set from "debug" does not make the choice.
    kl::setRawCommandLine("debug");
    g_ModoEsecuzione = "DEBUG";
    EXPECT_TRUE(ControllaCambioCodiceOperatore(finestra));
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].path, "/KL5500C/ctrl.jsp");
    EXPECT_EQ(r[1].path.toStdString(), percorso("CTRLCAMBIOCODICE").toStdString());
    EXPECT_EQ(r[1].body, "gruppo=A&codice=417&pratica=2009/1234");
}

TEST_F(ServiceProtocolTest, UrlPiecesAndTheHostPrefix) {
    EXPECT_EQ(ServizioCorrenteDaUrl("http://servizi.example/dud/x.jsp"), "dud/x.jsp");
    EXPECT_EQ(ServizioCorrenteDaUrl("http://servizi.example"), "http://servizi.example");
    EXPECT_EQ(ServizioCorrenteDaUrl("abc/defghij/k"), "k");
    EXPECT_EQ(ConPrefissoHost("http://servizi.example/x", ""), "http://servizi.example/x");
    EXPECT_EQ(ConPrefissoHost("http://servizi.example/x", "utente@"), "http://utente@servizi.example/x");
    EXPECT_EQ(ComponiQuery({{"a", "1"}, {"b", "due parole"}, {"c", ""}}), "a=1&b=due parole&c=");
}

}  // namespace
