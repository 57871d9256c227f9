// The upload of the transmission files: the exact request the upload
// service receives, and what each outcome leaves.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "platform/base/TextFile.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"
#include "services/TransmissionUpload.h"

#include <QFile>

#include <future>

namespace {

using kl::test::ScriptedReply;

const QString kPercorso = "/cgi-bin/fp/upload/allegati_fp_upload";
const QString kR1 = "KL5500_R1_40_2-0-15_09_2009-1234_0007_00.A417";
const QByteArray kSuccesso = "Trasmissione completata con successo";

class TransmissionUploadTest : public ServiceCallFixture {
protected:
    TransmissionUploadTest() {
        costruisci();
        imposta("CONNESSIONE", "HOSTUPLOAD", services.baseUrl() + "/");
        impostaVersioneProgramma({2, 0, 15});
    }
    ~TransmissionUploadTest() override { resetVersioneProgramma(); }

    void scriviR1() { kl::textfile::writeAll(kl::inProgramFolder(kR1), "#A#,#1#\r\n#B#,#caffè#\r\n#Z#,#EOF#\r\n"); }
    QString trasmissioni(const QString& nome) const { return program.folder() + "/Trasmissioni/" + nome; }
};

TEST_F(TransmissionUploadTest, TheRequestAsTheUploadServiceReceivesIt) {
    services.script(kPercorso, ScriptedReply::text(kSuccesso));
    // The declaration: the text its writer accumulated, CR LF after each line.
    const QString dichiarazione = "SVB_KL5500_DPS_2-0-15_2009-1_2009-1234.A417\r\n#A#,#Città#\r\n#Z#,#EOF#\r\n";
    EXPECT_TRUE(InviaFileDichiarazione(finestra, dichiarazione, "SVB_KL5500_DPS_2-0-15_2009-1_2009-1234.A417"));
    EXPECT_EQ(g_ServizioCorrente, services.baseUrl());
    EXPECT_FALSE(finestra.daScaricare);

    // An R/1 file: read back, a single LF after each line.
    scriviR1();
    EXPECT_TRUE(InviaFileR1(finestra, kR1));

    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    for (const auto& req : r) {
        EXPECT_EQ(req.method, "POST");
        EXPECT_EQ(req.path.toStdString(), kPercorso.toStdString());
        // The transport's headers and none of the program's: no content
        // type, none of the central-service protocol's.
        QStringList nomi;
        for (const auto& [nome, valore] : req.headers)
            if (!nome.startsWith("LOCAL_") && !nome.startsWith("REMOTE_")) nomi << QString::fromLatin1(nome).toLower();
        nomi.sort();
        EXPECT_EQ(nomi, (QStringList{"accept-encoding", "accept-language", "connection", "content-length", "host",
                                     "user-agent"}));
    }
    EXPECT_EQ(r[0].body, QByteArray("SVB_KL5500_DPS_2-0-15_2009-1_2009-1234.A417\r\n#A#,#Citt\xe0#\r\n#Z#,#EOF#\r\n"));
    EXPECT_EQ(r[1].body, QByteArray(kR1.toLatin1() + "\n#A#,#1#\n#B#,#caff\xe8#\n#Z#,#EOF#\n"));

    // Uploaded: the file moved into Trasmissioni, the window to be unloaded.
    EXPECT_FALSE(programFileExists(kR1));
    EXPECT_TRUE(QFile::exists(trasmissioni(kR1)));
    EXPECT_TRUE(finestra.daScaricare);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TransmissionUploadTest, TheDebugRunModeRenamesTheAttachmentAndAsksFirst) {
    services.script(kPercorso, ScriptedReply::text(kSuccesso));
    g_ModoEsecuzione = "DEBUG";
    const QString rinomina = "Modifico il nome dell'allegato in modo che venga scartato.";
    const QString domanda = "Effettuare realmente la trasmissione?";
    scriviR1();
    dialogs.expectMessage(rinomina);
    dialogs.expectMessage(domanda).withTitle("DEBUG").withButtons(kl::Buttons::YesNo).answer(kl::Answer::Yes);
    dialogs.expectMessage("Hai confermato la trasmissione!!!!!");
    EXPECT_TRUE(InviaFileR1(finestra, kR1));
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_TRUE(services.requests()[0].body.startsWith("PROVA_ver_2015_" + kR1.toLatin1() + "\n#A#,#1#\n"));

    // No: nothing leaves the program, yet the upload counts as made.
    scriviR1();
    dialogs.expectMessage(rinomina);
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    EXPECT_TRUE(InviaFileR1(finestra, kR1));
    EXPECT_EQ(services.requests().size(), 1);
    EXPECT_FALSE(programFileExists(kR1));
}

TEST_F(TransmissionUploadTest, OutcomesOfAnR1Upload) {
    const QString connessione =
        "Errore di connessione al server (server di destinazione: %1). Riprovare in un "
        "secondo momento, oppure contattare il servizio di assistenza VMT riportando questo "
        "messaggio.";
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QString host;  // HOSTUPLOAD; empty: the stand-in
        QString modo;
        bool caricato;
        QStringList messaggi;  // the start of each message shown, in order
        bool fileRimasto;
        bool scaricata;
    };
    const QString base = services.baseUrl();
    const QString sicuro = QString(base).replace("http:", "https:");
    // The late reply is held until its case has been told: it cannot come
    // before the time limit however slowly the test runs.
    std::promise<void> tardi;
    const Case cases[] = {
        {"success text inside other text",
         ScriptedReply::text("Esito: " + kSuccesso + " (rif. 12)"),
         "",
         "",
         true,
         {},
         false,
         true},
        {"success text and an HTML tag",
         ScriptedReply::text("<html>" + kSuccesso + "</html>"),
         "",
         "",
         true,
         {},
         false,
         true},
        {"success text in lower case",
         ScriptedReply::text("trasmissione completata con successo"),
         "",
         "",
         false,
         {"Operazione non riuscita (server di destinazione: " + base +
          "). Il server ha restituito il seguente messaggio di errore: \r\n\r\ntrasmissione completata con "
          "successo\r\n\r\nControllare"},
         true,
         false},
        {"HTML page",
         ScriptedReply::serverErrorPage(500),
         "",
         "",
         false,
         {"Si è verificato un errore sul server " + base + ", cliccando su OK"},
         true,
         false},
        {"success text on an incomplete transfer",
         ScriptedReply::dropped(kSuccesso + kSuccesso + kSuccesso),
         "",
         "",
         false,
         {"Si è verificato un errore in trasmissione, 12030", connessione.arg(base)},
         true,
         false},
        {"reply later than the time limit",
         ScriptedReply::text(kSuccesso).heldUntil(tardi.get_future().share()),
         "",
         "",
         false,
         {"Si è verificato un errore in trasmissione, 12002", connessione.arg(base)},
         true,
         false},
        {"host not found (12007)",
         ScriptedReply::text(kSuccesso),
         "http://upload.invalid",
         "",
         false,
         {"Si è verificato un errore in trasmissione, 12007", connessione.arg("http://upload.invalid")},
         true,
         false},
        {"certificate (12045)",
         ScriptedReply::text(kSuccesso),
         sicuro,
         "",
         false,
         {"Si è verificato un errore in trasmissione, 12045"},
         false,
         true},
        {"FUNZIONARIO",
         ScriptedReply::text(kSuccesso),
         "",
         "FUNZIONARIO",
         false,
         {"Trasmissione NON effettuata ma considerata tale."},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        services.rescript(kPercorso, c.risposta);
        services.clearRequests();
        imposta("CONNESSIONE", "HOSTUPLOAD", c.host.isEmpty() ? base : c.host);
        g_ModoEsecuzione = c.modo;
        finestra.daScaricare = false;
        finestra.inet.setRequestTimeout(
            std::chrono::milliseconds(QByteArray(c.nome).startsWith("reply later") ? 200 : 60000));
        QFile::remove(program.folder() + "/ErrServer.html");
        QFile::remove(trasmissioni(kR1));
        scriviR1();
        for (const QString& m : c.messaggi) {
            if (c.modo == "FUNZIONARIO")
                dialogs.expectMessage(m).withTitle("MODALITA' FUNZIONARIO").withIcon(kl::Icon::Information);
            else
                dialogs.expectMessageContaining(m).withIcon(kl::Icon::Critical);
        }
        EXPECT_EQ(InviaFileR1(finestra, kR1), c.caricato);
        dialogs.verify();
        EXPECT_EQ(programFileExists(kR1), c.fileRimasto);
        EXPECT_EQ(QFile::exists(trasmissioni(kR1)), c.caricato);
        EXPECT_EQ(finestra.daScaricare, c.scaricata);
        if (c.modo == "FUNZIONARIO") {
            EXPECT_TRUE(services.requests().isEmpty());
        }
        if (c.risposta.release.valid()) tardi.set_value();
    }
}

TEST_F(TransmissionUploadTest, AServerPageReplacesTheErrorPageAndADeclarationStaysAfterAFailure) {
    kl::textfile::writeAll(program.folder() + "/ErrServer.html", "una pagina precedente, più lunga della nuova");
    services.script(kPercorso, ScriptedReply::text("<H1>Servizio sospeso</H1>"));
    kl::textfile::writeAll(kl::inProgramFolder("dps.A417"), "#A#\r\n");
    g_HostServizi = "servizi.regione.example";
    dialogs
        .expectMessage(
            "Si è verificato un errore sul server servizi.regione.example, cliccando su OK il sistema cercherà di "
            "visualizzare ulteriori informazioni sull'errore. Contattare il servizio assistenza VMT riportando "
            "questo messaggio e le informazioni visualizzate")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(InviaFileDichiarazione(finestra, "dps.A417\r\n#A#\r\n", "dps.A417"));
    EXPECT_EQ(programFile("ErrServer.html"), "<H1>Servizio sospeso</H1>\r\n");
    EXPECT_EQ(desktop.aperti.size(), 1);
    EXPECT_TRUE(programFileExists("dps.A417"));
    EXPECT_FALSE(finestra.daScaricare);
}

}  // namespace
