// The print-and-send window's check of the dossier's stage on the central
// archives before the final report is sent, and its record splitter.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/RunMode.h"
#include "services/CentralStateCheck.h"
#include "services/OperatorCodeCheck.h"

namespace {

using kl::test::ScriptedReply;

const QString kScaricoDati =
    righeMessaggio({"Si è verificato un errore in fase di scarico dei dati.", "E' possibile ritentare l'operazione.",
                    "Se il problema persiste contattare l'assistenza riportando questo messaggio."});
const QString kSenzaRecord = righeMessaggio(
    {"Si è verificato un errore in fase di scarico dei dati.", "E' possibile uscire e ritentare l'operazione.",
     "Se il problema persiste contattare l'assistenza riportando questo messaggio."});
const QString kGiaTrasmesso =
    righeMessaggio({"Per la pratica 2009/1234 i dati di rendiconto risultano già essere stati trasmessi e acquisiti.",
                    "Non sarà possibile procedere ad un nuovo invio."});

QString erroreProprio(const QString& causa) {
    return righeMessaggio({"Si è verificato un errore in fase di verifica dei dati.", "( " + causa + ")",
                           "E' possibile ritentare l'operazione, se il problema persiste contattare l'assistenza "
                           "tecnica riportando questo messaggio."});
}

class CentralStateCheckTest : public ServiceCallFixture {
protected:
    CentralStateCheckTest() { costruisci(); }
    ~CentralStateCheckTest() override {
        g_Autocertificato.clear();
        g_RendicontoTrasmesso = false;
    }
    int trasmesse() { return number("SELECT Count(*) FROM Corsi WHERE RendicontoTrasmesso = True"); }
    CampiRisposta campi;
};

TEST_F(CentralStateCheckTest, TheStageAgainstTheThresholdOfTheDirective) {
    const int attivita = number("SELECT Count(*) FROM Corsi WHERE NumPratica = '2009/1234'");
    ASSERT_GT(attivita, 0);
    enum Messaggio { Nessuno, Trasmesso, Dati, Record, Proprio };
    const struct {
        const char* nome;
        ScriptedReply risposta;
        const char* autocertificato;
        bool esito;
        Messaggio messaggio;
        QString causa;  // of the message of its own
    } casi[] = {
        {"stage 18", ScriptedReply::record({"2009/1234", "a", "b", "c", "18"}), "N", true, Nessuno, {}},
        {"stage 39", ScriptedReply::record({"2009/1234", "a", "b", "c", "39"}), "N", true, Nessuno, {}},
        {"stage 40, S", ScriptedReply::record({"2009/1234", "a", "b", "c", "40"}), "S", true, Nessuno, {}},
        {"stage 60, N", ScriptedReply::record({"2009/1234", "a", "b", "c", "60"}), "N", false, Trasmesso, {}},
        {"stage 60, S", ScriptedReply::record({"2009/1234", "a", "b", "c", "60"}), "S", false, Trasmesso, {}},
        {"stage 40, N", ScriptedReply::record({"2009/1234", "a", "b", "c", "40"}), "N", false, Trasmesso, {}},
        {"over two lines", ScriptedReply::text("#a#,#b#,#c#,\r\n#d#,#40#"), "N", false, Trasmesso, {}},
        {"refusal", ScriptedReply::refusal("#a#,#b#,#c#,#d#,#18#"), "N", false, Dati, {}},
        {"refusal in small letters", ScriptedReply::text("errore: #a#,#18#"), "N", false, Dati, {}},
        {"server page", ScriptedReply::serverErrorPage(), "N", false, Dati, {}},
        {"empty", ScriptedReply::text(""), "N", false, Record, {}},
        {"no record", ScriptedReply::text("dati non disponibili"), "N", false, Record, {}},
        {"four fields", ScriptedReply::record({"a", "b", "c", "d"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"\""},
        {"fifth not a number", ScriptedReply::record({"a", "b", "c", "d", "4x"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"4x\""},
        {"fifth negative", ScriptedReply::record({"a", "b", "c", "d", "-5"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"-5\""},
        {"fifth with a sign", ScriptedReply::record({"a", "b", "c", "d", "+70"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"+70\""},
        {"fifth decimal", ScriptedReply::record({"a", "b", "c", "d", "39.5"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"39.5\""},
        {"fifth past the column", ScriptedReply::record({"a", "b", "c", "d", "32768"}), "N", false, Proprio,
         "13 - Il campo stato della pratica del servizio DATASISTEMA riporta \"32768\""},
        {"more than 51 fields", ScriptedReply::text(QByteArray("#18#,").repeated(51) + "##"), "N", false, Proprio,
         "9 - "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        g_Autocertificato = c.autocertificato;
        services.rescript(percorso("DATASISTEMA"), c.risposta);
        finestra.attesa.clear();
        switch (c.messaggio) {
        case Nessuno: break;
        case Trasmesso:
            dialogs.expectMessage(kGiaTrasmesso)
                .withTitle("Controllo dati in centrale.")
                .withIcon(kl::Icon::Information);
            break;
        case Dati:
            dialogs.expectMessage(kScaricoDati).withTitle("Verifica non effettuabile").withIcon(kl::Icon::Critical);
            break;
        case Record:
            dialogs.expectMessage(kSenzaRecord).withTitle("Verifica non effettuabile").withIcon(kl::Icon::Critical);
            break;
        case Proprio:
            dialogs.expectMessageContaining(erroreProprio(c.causa).section("\r\n", 0, 0))
                .withTitle("Errore in ConsentiInvioRendiconto")
                .withIcon(kl::Icon::Information);
            break;
        }
        EXPECT_EQ(ConsentiInvioRendiconto(finestra, campi), c.esito);
        dialogs.verify();
        if (c.messaggio == Proprio) {
            EXPECT_TRUE(dialogs.shown().back().text.contains("( " + c.causa));
        }
        EXPECT_EQ(trasmesse(), c.messaggio == Trasmesso ? attivita : 0);
        EXPECT_FALSE(g_RendicontoTrasmesso) << "the global mirror is left as it was";
        EXPECT_EQ(finestra.attesa.first(), "mostra");
        EXPECT_EQ(finestra.attesa.last(), "nascondi");
    }
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234");
}

TEST_F(CentralStateCheckTest, AFailedTransferIsNoAnswer) {
    imposta("CONNESSIONE", "SERVIZIOPONTE", "http://ponte.invalid/bridge");
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12007")
        .withTitle("Errore di trasmissione");
    dialogs.expectMessage(kScaricoDati).withTitle("Verifica non effettuabile");
    EXPECT_FALSE(ConsentiInvioRendiconto(finestra, campi));
    dialogs.verify();
    EXPECT_EQ(finestra.attesa.last(), "nascondi");
    EXPECT_EQ(trasmesse(), 0);
}

TEST_F(CentralStateCheckTest, AValueThatWouldChangeTheRequestIsNotPosted) {
    g_NumPratica = "2009/1234&x=1";
    dialogs.expectMessageContaining("il valore del campo \"v_pratica1\" (2009/1234&x=1) contiene il carattere")
        .withTitle("Richiesta non inviata");
    EXPECT_FALSE(ConsentiInvioRendiconto(finestra, campi));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(finestra.attesa.last(), "nascondi");
}

TEST_F(CentralStateCheckTest, TheDebugCommandLineForcesAReplyAndRetriesAFailure) {
    kl::setRawCommandLine("DEBUG");
    imposta("scaricoTEST", "DATASISTEMAtest", services.url("/KL5500test/data.jsp"));
    services.script("/KL5500B/data.jsp", ScriptedReply::record({"a", "b", "c", "d", "18"}));
    const QString forzatura = "Sei in modalità DEBUG, puoi forzare una risposta diversa dal server.";

    // The test database B, its stage forced to 60.
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("b");
    dialogs.expectMessage(forzatura).withButtons(kl::Buttons::Ok).withIcon(kl::Icon::None);
    dialogs.expectInputBox("#40# = CONSUNTIVO, #60# = RICONOSCIUTO").answer("#a#,#b#,#c#,#d#,#60#");
    dialogs.expectMessage(kGiaTrasmesso);
    EXPECT_FALSE(ConsentiInvioRendiconto(finestra, campi));
    dialogs.verify();
    EXPECT_EQ(dialogs.shown()[2].title, "Forzature da DEBUG");
    EXPECT_EQ(dialogs.shown()[2].defaultText, "#a#,#b#,#c#,#d#,#18#");
    EXPECT_EQ(services.requests().last().targetUrl, services.url("/KL5500B/data.jsp").toLatin1());
    EXPECT_TRUE(services.requests().last().viaBridge) << "through the production bridge";

    // The box cleared: no record.
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("B");
    dialogs.expectMessage(forzatura);
    dialogs.expectInputBox("#40# = CONSUNTIVO").answer("");
    dialogs.expectMessage(kSenzaRecord);
    EXPECT_FALSE(ConsentiInvioRendiconto(finestra, campi));
    dialogs.verify();

    // A failure of its own is told, then the step runs again, a bounded
    // number of times.
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("B");
    dialogs.expectMessage(forzatura);
    dialogs.expectInputBox("#40# = CONSUNTIVO").answer("#a#,#b#");
    for (int i = 0; i < kl::DebugRetry::DefaultMaxAttempts; ++i)
        dialogs.expectMessageContaining("Si è verificato un errore in fase di verifica dei dati.")
            .withTitle("Errore in ConsentiInvioRendiconto");
    EXPECT_FALSE(ConsentiInvioRendiconto(finestra, campi));
    dialogs.verify();
}

// The operator-code check as the print-and-send window asks it: the
// refusal on three lines, the test-database choice of "DEBUG".
TEST_F(CentralStateCheckTest, TheOperatorCodeCheckOfThePrintAndSendWindow) {
    const OpzioniCambioCodice opzioni{.rifiutoSuTreRighe = true};
    services.rescript(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("ok"));
    dialogs
        .expectMessage(righeMessaggio({"La pratica selezionata risulta essere stata assegnata ad un altro operatore.",
                                       "Impossibile effettuare la trasmissione.",
                                       "Contattare il servizio di assistenza V.M.T. riportando questo messaggio."}))
        .withTitle("KL5500 - Controllo Cambio Codice Operatore")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ControllaCambioCodiceOperatore(finestra, opzioni));
    dialogs.verify();
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_FALSE(r.viaBridge);
    EXPECT_EQ(r.body, "gruppo=A&codice=417&pratica=2009/1234");

    kl::setRawCommandLine("DEBUG");
    imposta("scaricoTEST", "CTRLCAMBIOCODICEtest", services.url("/KL5500test/ctrl.jsp"));
    services.script("/KL5500C/ctrl.jsp", ScriptedReply::text("OK"));
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?");  // cancelled: asked again
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("x");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("c");
    EXPECT_TRUE(ControllaCambioCodiceOperatore(finestra, opzioni));
    dialogs.verify();
    EXPECT_EQ(dialogs.shown()[1].title, "Scelta DB Produzione o test");
    EXPECT_EQ(services.requests().last().path, "/KL5500C/ctrl.jsp");

    // "debug" is no test command line.
    kl::setRawCommandLine("debug");
    services.rescript(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("OK"));
    EXPECT_TRUE(ControllaCambioCodiceOperatore(finestra, opzioni));
    EXPECT_EQ(services.requests().last().path, percorso("CTRLCAMBIOCODICE").toLatin1());
}

TEST_F(CentralStateCheckTest, TheRecordSplitter) {
    campi.fill("vecchio");
    ScomponiRecordRisposta(campi, "#uno#,##,#tre#");
    EXPECT_EQ(campi[0], "uno");
    EXPECT_EQ(campi[1], "");
    EXPECT_EQ(campi[2], "tre");
    for (std::size_t i = 3; i < campi.size(); ++i) EXPECT_EQ(campi[i], "") << i;

    QByteArray cinquantuno = QByteArray("#x#,").repeated(50) + "#ultimo#";
    ScomponiRecordRisposta(campi, QString::fromLatin1(cinquantuno));
    EXPECT_EQ(campi[50], "ultimo");
    const auto errore = [&](const QString& record) {
        try {
            ScomponiRecordRisposta(campi, record);
        } catch (const kl::AppError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errore(QString::fromLatin1(cinquantuno + ",##")), kl::err::SubscriptOutOfRange);
    EXPECT_EQ(errore("#uno#,#due"), kl::err::InvalidProcedureCall);
}

}  // namespace
