#include "platform/net/HttpTransfer.h"
#include "platform/net/TransferFailure.h"

#include "platform/base/AppError.h"
#include "support/ServiceStandIn.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <future>

using kl::HttpTransfer;
using kl::test::ScriptedReply;
using kl::test::ServiceStandIn;
using namespace std::chrono_literals;

namespace {

// The three header lines every service request carries.
const QString kHeaders =
    "Content-Type: application/x-www-form-urlencoded\r\n"
    "Proxy-Connection: Keep-Alive\r\n"
    "HTTP: Protocol Version = HTTP/1.1 \r\n";

// Bytes 0..255 over and over: every byte a text codec could spoil.
QByteArray everyByte(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 37 + 11) % 256);
    return bytes;
}

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// A window's use of its transfer object: the state handler gathers the reply
// in chunks on "response completed", yielding after each chunk.
class HttpTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A proxy from the environment would take the request for an unknown
        // host to another machine, and answer for it.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QObject::connect(&inet, &HttpTransfer::StateChanged, [this](int state) {
            states.append(state);
            if (state == HttpTransfer::ResponseCompleted) gather();
        });
    }

    void gather() {
        executingWhileGathering = inet.StillExecuting();
        for (QByteArray chunk = inet.GetChunk(1024); !chunk.isEmpty(); chunk = inet.GetChunk(1024)) {
            chunkSizes.append(chunk.size());
            reply += chunk;
            QCoreApplication::processEvents();
        }
    }

    void post(const QString& url, const QByteArray& body) {
        states.clear();
        reply.clear();
        chunkSizes.clear();
        inet.Execute(url, "POST", body, kHeaders);
        inet.waitWhileExecuting();
    }

    ServiceStandIn services;
    HttpTransfer inet;
    QList<int> states;
    QByteArray reply;
    QList<qsizetype> chunkSizes;
    bool executingWhileGathering = false;
};

TEST_F(HttpTransferTest, PostDeliversBodyAndHeadersAsGivenAndGathersTheReply) {
    services.script("/servizi/Versione", ScriptedReply::text("6.4.0#6.4.9"));
    // Values go as they are: no escaping, Windows-1252 bytes included.
    const QByteArray body = "applicativo=KL5500&anno=2001&nome=Citt\xE0 d'Ol\xE8& x=1+2%20";

    post(services.url("/servizi/Versione"), body);

    ASSERT_EQ(services.requests().size(), 1);
    const auto received = services.requests().first();
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.path, "/servizi/Versione");
    EXPECT_EQ(received.body, body);
    EXPECT_EQ(received.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.header("Proxy-Connection"), "Keep-Alive");
    // The server's parser drops the blank that ends the line.
    EXPECT_EQ(received.header("HTTP"), "Protocol Version = HTTP/1.1");

    EXPECT_EQ(reply, "6.4.0#6.4.9");
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.first(), HttpTransfer::Connecting);
    EXPECT_EQ(states.last(), HttpTransfer::ResponseCompleted);
    EXPECT_EQ(states.count(HttpTransfer::ResponseCompleted), 1);
    EXPECT_TRUE(executingWhileGathering) << "the wait must not end before the reply is gathered";
    EXPECT_FALSE(inet.StillExecuting());
    EXPECT_EQ(inet.ResponseCode(), 0);
    EXPECT_EQ(inet.httpStatus(), 200);
}

TEST_F(HttpTransferTest, BridgeAnswersWithTheReplyOfTheServiceNamedInTheBody) {
    services.script("/servizi/ListaPratiche", ScriptedReply::text("#13#2007#1234#"));
    services.script("/servizi/DatiPratiche", ScriptedReply::text("wrong service"));
    const QByteArray target = services.url("/servizi/ListaPratiche").toLatin1();

    post(services.bridgeUrl(), target + "?gruppo=AB&codice=7&brina_id=12345678901");

    EXPECT_EQ(reply, "#13#2007#1234#");
    ASSERT_EQ(services.requests().size(), 1);
    const auto received = services.requests().first();
    EXPECT_TRUE(received.viaBridge);
    EXPECT_EQ(received.path, ServiceStandIn::bridgePath().toLatin1());
    EXPECT_EQ(received.targetUrl, target);
    EXPECT_EQ(received.servicePath, "/servizi/ListaPratiche");
    EXPECT_EQ(received.query, "gruppo=AB&codice=7&brina_id=12345678901");
}

TEST_F(HttpTransferTest, ScriptedRepliesComeInOrderAndTheLastOneStays) {
    services.script("/s", ScriptedReply::text("first"));
    services.script("/s", ScriptedReply::text("second"));
    QList<QByteArray> replies;
    for (int i = 0; i < 3; ++i) {
        post(services.url("/s"), "q=" + QByteArray::number(i));
        replies.append(reply);
    }
    EXPECT_EQ(replies, (QList<QByteArray>{"first", "second", "second"}));
}

TEST_F(HttpTransferTest, AnsweredRequestsCompleteWhateverTheirHttpStatus) {
    struct Case {
        const char* name;
        ScriptedReply scripted;
        bool scriptIt;
        int status;
        QByteArray bodyStart;
    };
    const Case cases[] = {
        {"refusal", ScriptedReply::refusal("pratica inesistente"), true, 200, "ERRORE: pratica"},
        {"server error page", ScriptedReply::serverErrorPage(500), true, 500, "<HTML>"},
        {"unknown service", {}, false, 404, "<HTML>"},
        {"empty answer", ScriptedReply::text(""), true, 200, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString("/servizi/") + c.name;
        if (c.scriptIt) services.script(path, c.scripted);
        post(services.url(path), "a=1");
        ASSERT_FALSE(states.isEmpty());
        EXPECT_EQ(states.last(), HttpTransfer::ResponseCompleted);
        EXPECT_EQ(inet.ResponseCode(), 0);
        EXPECT_EQ(inet.httpStatus(), c.status);
        EXPECT_TRUE(reply.startsWith(c.bodyStart)) << reply.toStdString();
        EXPECT_EQ(reply.isEmpty(), c.bodyStart.isEmpty());
    }
}

TEST(ServiceStandInReply, ContainerBlocksEndWithABlankLineAndEveryLineWithCrLf) {
    const QByteArray container =
        kl::test::replyContainer({{"kl_corsi.txt", {"#1#corso#", "#2#altro#"}}, {"kl_spese.txt", {}}});
    EXPECT_EQ(container, "kl_corsi.txt\r\n#1#corso#\r\n#2#altro#\r\n\r\nkl_spese.txt\r\n\r\n");
}

TEST_F(HttpTransferTest, ReplyIsReadIn1024ByteChunksWithEveryByteKept) {
    const QByteArray pdf = "%PDF-1.4\n" + everyByte(5000 - 9);
    services.script("/servizi/Stampa", ScriptedReply::pdf(pdf));

    post(services.url("/servizi/Stampa"), "pratica=1");

    EXPECT_EQ(chunkSizes, (QList<qsizetype>{1024, 1024, 1024, 1024, 904}));
    EXPECT_EQ(reply.size(), pdf.size());
    EXPECT_TRUE(reply == pdf);
}

TEST_F(HttpTransferTest, FailedTransfersEndWithTheErrorStateAndTheirCode) {
    services.script("/servizi/Interrotto", ScriptedReply::dropped(everyByte(4000)));
    struct Case {
        const char* name;
        QString url;
        int code;
    };
    const QString httpsToPlainServer = services.url("/servizi/Versione").replace("http:", "https:");
    const Case cases[] = {
        {"host not found", "http://host-inesistente.invalid/servizi/Versione", 12007},
        {"connection refused", QString("http://127.0.0.1:%1/servizi/Versione").arg(closedPort()), 12029},
        {"connection dropped mid-reply", services.url("/servizi/Interrotto"), 12030},
        {"secure handshake failed", httpsToPlainServer, 12045},
        {"no URL", "", 12006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.url, "a=1");
        ASSERT_FALSE(states.isEmpty());
        EXPECT_EQ(states.last(), HttpTransfer::Error);
        EXPECT_EQ(states.count(HttpTransfer::ResponseCompleted), 0);
        EXPECT_EQ(inet.ResponseCode(), c.code) << inet.ResponseInfo().toStdString();
        EXPECT_FALSE(inet.ResponseInfo().isEmpty());
        EXPECT_TRUE(inet.GetChunk().isEmpty());
        EXPECT_FALSE(inet.StillExecuting());
    }
}

// What the user is told of a transfer that failed below HTTP is Italian,
// whatever Qt reported: a failure without a code of its own names Qt's
// number for it, never Qt's English text.
TEST(TransferFailure, EveryFailureIsToldInItalianWithItsCode) {
    using E = QNetworkReply::NetworkError;
    struct Case {
        kl::NetworkOutcome outcome;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {{.error = E::HostNotFoundError}, 12007, "Impossibile risolvere il nome o l'indirizzo del server"},
        {{.error = E::ConnectionRefusedError}, 12029, "Impossibile stabilire una connessione con il server"},
        {{.error = E::RemoteHostClosedError}, 12030, "La connessione con il server è stata interrotta in modo anomalo"},
        {{.timedOut = true}, 12002, "Timeout dell'operazione"},
        {{.cancelled = true}, 12017, "Operazione annullata"},
        {{.error = E::UnknownNetworkError}, 12004, "Errore interno nel trasferimento (errore di rete 99)"},
        {{.error = E::TooManyRedirectsError}, 12004, "Errore interno nel trasferimento (errore di rete 10)"},
    };
    for (const Case& c : cases) {
        const kl::TransferFailure failure = kl::transferFailureFor(c.outcome);
        EXPECT_EQ(failure.code, c.code) << c.text;
        EXPECT_EQ(failure.text, QString::fromUtf8(c.text));
    }
}

TEST_F(HttpTransferTest, ARequestBeyondTheTimeLimitEndsWithTheErrorStateAndTheObjectServesAgain) {
    // The slow reply is held until the time limit has been told: it cannot
    // come first however slowly the test runs.
    std::promise<void> tardi;
    services.script("/servizi/Lento", ScriptedReply::text("too late").heldUntil(tardi.get_future().share()));
    services.script("/servizi/Versione", ScriptedReply::text("OK"));
    inet.setRequestTimeout(200ms);

    post(services.url("/servizi/Lento"), "a=1");
    EXPECT_EQ(states.last(), HttpTransfer::Error);
    EXPECT_EQ(inet.ResponseCode(), 12002);
    EXPECT_TRUE(reply.isEmpty());
    tardi.set_value();

    inet.setRequestTimeout(HttpTransfer::DefaultRequestTimeout);
    post(services.url("/servizi/Versione"), "a=2");
    EXPECT_EQ(states.last(), HttpTransfer::ResponseCompleted);
    EXPECT_EQ(inet.ResponseCode(), 0);
    EXPECT_EQ(reply, "OK");
}

TEST_F(HttpTransferTest, ASecondExecuteWhileBusyIsRefusedAndTheFirstGoesOn) {
    services.script("/servizi/Versione", ScriptedReply::text("first reply").after(300ms));
    inet.Execute(services.url("/servizi/Versione"), "POST", "n=1", kHeaders);
    try {
        inet.Execute(services.url("/servizi/Versione"), "POST", "n=2", kHeaders);
        FAIL() << "a second request was accepted while the first runs";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 35764);
        EXPECT_EQ(e.description(), "La richiesta precedente è ancora in esecuzione");
    }
    EXPECT_TRUE(inet.StillExecuting());
    inet.waitWhileExecuting();

    EXPECT_EQ(reply, "first reply");
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests().first().body, "n=1");
}

TEST_F(HttpTransferTest, OpenUrlFetchesAPageWithoutReportingStates) {
    const QByteArray page = "<html><body><p>RISPOSTA: OK; 12345678901 </p>" + everyByte(3000) + "</body></html>";
    services.script("/brina/id", ScriptedReply::text(page));

    EXPECT_TRUE(inet.OpenURL(services.url("/brina/id")) == page);
    EXPECT_TRUE(states.isEmpty());
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests().first().method, "GET");

    try {
        inet.OpenURL(QString("http://127.0.0.1:%1/brina/id").arg(closedPort()));
        FAIL() << "a failed page fetch returned";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 12029);
    }
    EXPECT_TRUE(states.isEmpty());
}

}  // namespace
