#include "CofinancingFixture.h"

#include "consuntivo/CofinancingService.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "services/ServiceGlobals.h"

#include <QFile>

namespace {

using kl::test::ScriptedReply;
using namespace kl::test::fixture;

class CofinancingServiceTest : public CofinancingFixture {
protected:
    void SetUp() override {
        costruisci();
        g_IdAttivita = kCorso;
    }
    void writeStaleFile() {
        kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorso, "VECCHIO", 9, 99)) + "\r\n");
    }
};

TEST_F(CofinancingServiceTest, PostsTheActivitiesAndSplitsTheAcceptedReply) {
    replyWithFile({percentRecord(kCorso, "IP1", 1, 30)});
    expectQuestion();
    EXPECT_TRUE(ScaricoDatiRicalcoloCofinanziamento(window));
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    const auto one = services.requests().last();
    EXPECT_EQ(one.method, "POST");
    EXPECT_EQ(one.path, servicePath().toLatin1());
    EXPECT_EQ(one.body, "q=1&i=1001");
    EXPECT_EQ(one.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(g_ParametriServizio, "q=1&i=1001");
    EXPECT_EQ(kl::textfile::readLines(replyFile()), QStringList{"#1001#,#IP1#,#1#,#0#,#30#"});
    EXPECT_FALSE(QFile::exists(kl::inProgramFolder("tmpFiles.tx1")));
    EXPECT_EQ(window.attese, 1);

    // The whole dossier: its three activities, with the wait panel, label
    // and bar of the calling window.
    dialogs
        .expectMessage(
            "Al fine di verificare le percentuali di cofinanziamento privato\r\n"
            "è necessario procedere all'Attivazione del collegamento con Internet.\r\n"
            "Procedere solo dopo aver aperto la connessione con il vostro Provider\r\n")
        .withTitle("Ricalcolo delle percentuali di cofinanziamento privato.")
        .answer(kl::Answer::Ok);
    EXPECT_TRUE(ScaricoDatiPercentualiCofinanziamento(window));
    dialogs.verify();
    EXPECT_EQ(services.requests().last().body, "q=3&i=1001&i=1002&i=1003");
    EXPECT_EQ(window.servizi.attesa, (QStringList{"mostra", "nascondi"}));
    EXPECT_EQ(window.etichette,
              (QStringList{"Elaborazione dati scaricati in corso ...", "Scarico dei dati completato."}));
    EXPECT_EQ(window.prg.val, 1);
}

TEST_F(CofinancingServiceTest, DeclinedQuestionsPostNothing) {
    expectQuestion(kl::Answer::Cancel);
    EXPECT_FALSE(ScaricoDatiRicalcoloCofinanziamento(window));
    dialogs.expectMessageContaining("Al fine di verificare").answer(kl::Answer::Cancel);
    dialogs
        .expectMessage(
            "Non essendo possibile verificare le percentuali minime di cofinanziamento\r\n"
            "la stampa definitiva non è effettuabile.")
        .withTitle("Stampa defintiva Mod. R1")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ScaricoDatiPercentualiCofinanziamento(window));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(window.attese, 0);
}

TEST_F(CofinancingServiceTest, RefusedRepliesAreReportedAndLeaveNoReplyFile) {
    const QString servizio = percorso("CALCOLACOFINANZIAMENTO").mid(1);
    const QString host = g_HostServizi;
    const struct {
        const char* name;
        ScriptedReply reply;
        std::function<void()> expect;
        bool pageOpened;
    } cases[] = {
        {"a refusal in small letters", ScriptedReply::text("errore: pratica sconosciuta"),
         [&] {
             dialogs
                 .expectMessage("Operazione non riuscita (servizio: " + servizio +
                                "). Il server ha restituito il seguente messaggio di errore: \r\n\r\nerrore: pratica "
                                "sconosciuta\r\n\r\nControllare i dati immessi e ritentare l'operazione, oppure "
                                "contattare il servizio di assistenza VMT riportando questo messaggio.")
                 .withTitle("Errore restituito dal Server")
                 .withIcon(kl::Icon::Critical);
         },
         false},
        {"an error page", ScriptedReply::serverErrorPage(500),
         [&] {
             dialogs
                 .expectMessageContaining("Si è verificato un errore sul server " + host + " (servizio: " + servizio +
                                          ")")
                 .withTitle("ERRORE");
         },
         true},
        {"a dropped connection", ScriptedReply::dropped(percentRecord(kCorso, "IP1", 1, 30)),
         [&] {
             dialogs.expectMessageContaining("Si è verificato un errore in trasmissione")
                 .withTitle("Errore di trasmissione");
             dialogs.expectMessageContaining("Errore di connessione al server (server: " + host)
                 .withTitle("Errore di connessione");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.aperti.clear();
        writeStaleFile();
        services.rescript(servicePath(), c.reply);
        expectQuestion();
        c.expect();
        EXPECT_FALSE(ScaricoDatiRicalcoloCofinanziamento(window));
        dialogs.verify();
        EXPECT_FALSE(QFile::exists(replyFile())) << "no earlier reply file is left to decide";
        EXPECT_EQ(desktop.aperti.size(), c.pageOpened ? 1 : 0);
    }
}

TEST_F(CofinancingServiceTest, AnAcceptedReplyWithoutTheFileLeavesNoneBehind) {
    writeStaleFile();
    services.rescript(servicePath(), ScriptedReply::container({{"altro.txt", {"#1#"}}}));
    expectQuestion();
    EXPECT_TRUE(ScaricoDatiRicalcoloCofinanziamento(window));
    EXPECT_FALSE(QFile::exists(replyFile()));
}

// A secure handshake that fails (12045): the transfer-state handler's
// certificate message is the whole report, the result False.
TEST_F(CofinancingServiceTest, ACertificateFailureIsReportedOnceByTheTransfer) {
    writeStaleFile();
    imposta("CONNESSIONE", "CALCOLACOFINANZIAMENTO", services.url(servicePath()).replace("http:", "https:"));
    expectQuestion();
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12045")
        .withTitle("Errore di trasmissione");
    EXPECT_FALSE(ScaricoDatiRicalcoloCofinanziamento(window));
    dialogs.verify();
    EXPECT_EQ(window.servizi.codice, 12045);
    EXPECT_FALSE(QFile::exists(replyFile()));
}

// The transfer object refuses an empty URL as a transfer error (12006),
// so the call ends as a failed connection, with no request made.
TEST_F(CofinancingServiceTest, AnEmptyUrlFailsWithItsMessages) {
    imposta("CONNESSIONE", "CALCOLACOFINANZIAMENTO", "");
    expectQuestion();
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12006")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("Errore di connessione al server").withTitle("Errore di connessione");
    EXPECT_FALSE(ScaricoDatiRicalcoloCofinanziamento(window));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
}

}  // namespace
