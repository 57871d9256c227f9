// The dossier's central state as the auditor-request window reads it: the
// exact requests, the decision of the three permissions for every kind of
// reply, and the reading of the consuntivo's progress alone.

#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/CentralRequestState.h"

#include "../../consuntivo/ExclusiveHolder.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "support/fixtures/OtherWorkstation.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"

#include <atomic>
#include <future>
#include <optional>

namespace {

using kl::test::ScriptedReply;

const QString kErroreServizio =
    "Si è verificato un errore nel servizio. Non è possibile procedere con la stampa e la trasmissione";
const QString kAttoMancante =
    "Per la pratica 2009/1234 non risulta essere stato trasmesso l'atto di adesione.\r\nNon è quindi possibile "
    "inviare la richiesta del revisore.";
const QString kGiaAcquisito =
    "L'invio della richiesta del Revisore e dei dati di consuntivo risulta essere già stato effettuato ed "
    "acquisito.\r\nLa data presente sugli archivi centrali risulta essere 10/03/2010\r\nNon sarà effettuata alcuna "
    "trasmissione.\r\nNel caso in cui la data non fosse quella prevista occorre contattare direttamente il "
    "funzionario competente.";
const QString kAnomalia =
    "La pratica 2009/1234 presenta una anomalia.\r\nLa richiesta del revisore non risulta trasmessa ma \r\nrisultano "
    "già essere stati acquisiti i dati di Riconosciuto.\r\nSe questa situazione non è corretta è necessario "
    "informarne il referente provinciale, non è possibile effettuare la trasmissione.";

const QString kAltriUtenti =
    "Attenzione: altri utenti sono connessi alla base dati di VX7310.\r\nDurante l'elaborazione dei dati da "
    "trasmettere nessuna altra postazione deve essere connessa.\r\nChiudere tutti gli accessi da VX7310 e ritentare "
    "l'operazione.";
const QString kQuoteNonBloccate =
    "La richiesta del revisore è stata inviata, ma le quote parte della pratica 2009/1234 non sono state bloccate "
    "nella base dati di VX7310 e restano modificabili.\r\nContattare l'assistenza tecnica riportando questo "
    "messaggio.";

QString dateIncongruenti(const QString& salvata, const QString& server) {
    return "ATTENZIONE: é stata individuata una incongruenza nei dati:\r\nsugli archivi centrali non risulta ancora "
           "essere stata effettuata la richiesta del revisore,\r\nnella presente base dati la data di richiesta è "
           "stata però memorizzata.\r\nLa data salvata, " +
           salvata + ", non corrisponde alla data di sistema (" + server +
           ") e non puo' essere inviata.\r\nConfermando l'operazione la data di richiesta inviata sarà " + server +
           "(ovvero quella odierna).\r\nSe ciò non fosse ritenuto corretto, consigliamo di non confermare e "
           "contattare il referente provinciale per un chiarimento.\r\nProcedere con la trasmissione?";
}

QByteArray record(const QByteArray& data, const QByteArray& sistema, const QByteArray& atto, const QByteArray& stato) {
    return "#2009/1234#,#" + data + "#,#" + sistema + "#,#" + atto + "#,#" + stato + "#\r\n";
}

class CentralRequestStateTest : public AuditorServiceFixture {
protected:
    QString pagina() const { return percorso("ESTRAIDATAREVISORE"); }
};

TEST_F(CentralRequestStateTest, TheCentralRecordIsAskedOfTheFixedPageOrOfTheTestBridge) {
    services.script(pagina(), ScriptedReply::text(record("", "15/03/2010", "A1", "10")));
    ScaricaData(rev);
    imposta("scaricoTEST", "DATASISTEMAtest", services.url("/dud/procedure-sw/KL5500test/serKL5500_DataSistema.jsp"));
    services.script(percorsoTest("DATASISTEMA", "B"), ScriptedReply::text(record("", "15/03/2010", "A1", "10")));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("b");
    rev.data.clear();
    ScaricaData(rev);
    dialogs.verify();

    const QByteArray query = "gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234";
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_FALSE(r[0].viaBridge);
    EXPECT_EQ(r[0].path.toStdString(), pagina().toStdString());
    EXPECT_EQ(r[0].body, "?" + query);
    EXPECT_TRUE(r[1].viaBridge);
    EXPECT_EQ(r[1].servicePath.toStdString(), percorsoTest("DATASISTEMA", "B").toStdString());
    EXPECT_EQ(r[1].body, services.url(percorsoTest("DATASISTEMA", "B")).toLatin1() + "?" + query);
    for (const auto& req : r) EXPECT_EQ(req.header("Proxy-Connection"), "Keep-Alive");
}

// One table of replies against the three permissions (S D C), the messages,
// the request-date box and the send command, starting from every
// permission True, the box as given, enabled, and the send enabled.
TEST_F(CentralRequestStateTest, TheDecisionOfTheThreePermissions) {
    struct Messaggio {
        QString testo;
        QString titolo;
        kl::Icon icona;
        kl::Answer risposta = kl::Answer::Ok;
    };
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        QString dataPrima;  // the request-date box before the read
        QList<Messaggio> messaggi;
        QString permessi;
        QString dataDopo;
        bool dataAbilitata;
        bool invioAbilitato;
        QString registrata;  // Rendiconti.DataRichiestaRevisore afterwards
    };
    // A reply that ends the read with one message and all three False.
    const auto fallita = [](const char* nome, const ScriptedReply& risposta, const QString& messaggio, bool invio) {
        const bool servizio = messaggio == kErroreServizio;
        return Caso{nome,
                    risposta,
                    "",
                    {{messaggio, servizio ? QString() : "Richiesta non effettuabile",
                      servizio ? kl::Icon::None : kl::Icon::Critical}},
                    "F F F",
                    "",
                    true,
                    invio,
                    ""};
    };
    const Caso casi[] = {
        {"no request, state 39",
         ScriptedReply::text(record("", "15/03/2010", "A1", "39")),
         "",
         {},
         "T T T",
         "15/03/2010",
         false,
         true,
         ""},
        {"no request, state 40",
         ScriptedReply::text(record("", "15/03/2010", "A1", "40")),
         "",
         {},
         "T T F",
         "15/03/2010",
         false,
         true,
         ""},
        {"no request, state 59",
         ScriptedReply::text(record("", "15/03/2010", "A1", " 59")),
         "",
         {},
         "T T F",
         "15/03/2010",
         false,
         true,
         ""},
        {"no request, state 60",
         ScriptedReply::text(record("", "15/03/2010", "A1", "60")),
         "",
         {{kAnomalia, "Richiesta del Revisore.", kl::Icon::Information}},
         "T F F",
         "15/03/2010",
         false,
         true,
         ""},
        {"no request, the saved date is the server's",
         ScriptedReply::text(record("", "15/03/2010", "A1", "45")),
         "15/03/2010",
         {},
         "T T F",
         "15/03/2010",
         false,
         true,
         ""},
        {"no request, a server date earlier than the saved one, Yes",
         ScriptedReply::text(record("", "01/03/2010", "A1", "45")),
         "12/03/2010",
         {{dateIncongruenti("12/03/2010", "01/03/2010"), "Date incongruenti", kl::Icon::None, kl::Answer::Yes}},
         "T T T",
         "01/03/2010",
         false,
         true,
         ""},
        {"no request, state 60, a saved date, No",
         ScriptedReply::text(record("", "15/03/2010", "A1", "60")),
         "12/03/2010",
         {{kAnomalia, "Richiesta del Revisore.", kl::Icon::Information},
          {dateIncongruenti("12/03/2010", "15/03/2010"), "Date incongruenti", kl::Icon::None, kl::Answer::No}},
         "F F F",
         "12/03/2010",
         true,
         true,
         ""},
        // The date the user typed wrong is the user's to correct: the
        // window keeps its commands and its date box.
        {"no request, a typed date that is no date",
         ScriptedReply::text(record("", "15/03/2010", "A1", "45")),
         "__/15/0120",
         {{"La data di richiesta indicata (__/15/0120) non è una data valida.\r\nCorreggerla nella forma "
           "gg/mm/aaaa e ripetere l'operazione.",
           "Data di richiesta non valida", kl::Icon::Exclamation}},
         "F F F",
         "__/15/0120",
         true,
         true,
         ""},
        {"request recorded, state 39",
         ScriptedReply::text(record("10/03/2010", "15/03/2010", "A1", "39")),
         "",
         {},
         "T F T",
         "10/03/2010",
         false,
         true,
         "10/03/2010"},
        {"request recorded, state 40, a server date that is no date",
         ScriptedReply::text(record("10/03/2010", "ieri", "A1", "40")),
         "12/03/2010",
         {{kGiaAcquisito, "Richiesta Revisore ed invio dati Consuntivo", kl::Icon::Information}},
         "T F F",
         "10/03/2010",
         false,
         true,
         "10/03/2010"},
        {"adhesion act missing, a request recorded",
         ScriptedReply::text(record("10/03/2010", "15/03/2010", "", "10")),
         "",
         {{kAttoMancante, QString(), kl::Icon::None}},
         "F F F",
         "",
         true,
         false,
         ""},
        // Refused replies keep the send command; a malformed record, once
        // accepted, disables it.
        fallita("refused", ScriptedReply::refusal("pratica sconosciuta"), kErroreScarico, true),
        fallita("refused in any letter case", ScriptedReply::text("Errore: pratica sconosciuta"), kErroreScarico, true),
        fallita("a server page", ScriptedReply::serverErrorPage(), kErroreScarico, true),
        fallita("an empty reply", ScriptedReply::text(""), kErroreScaricoUscire, true),
        fallita("a state that is no whole number", ScriptedReply::text(record("", "15/03/2010", "A1", "39.5")),
                kErroreServizio, false),
        fallita("a state beyond 16 bits", ScriptedReply::text(record("", "15/03/2010", "A1", "40000")), kErroreServizio,
                false),
        fallita("no request, a server date that is no date", ScriptedReply::text(record("", "32/13/2010", "A1", "60")),
                kErroreServizio, false),
        fallita("fewer than five fields", ScriptedReply::text("#2009/1234#,##,#15/03/2010#"), kErroreServizio, false),
        fallita("more than 51 fields", ScriptedReply::text(QByteArray("#a#,").repeated(51) + "#b#,#c#"),
                kErroreServizio, false),
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
        services.rescript(pagina(), c.risposta);
        impostaPermessi(true);
        rev.data = c.dataPrima;
        rev.dataAbilitata = true;
        rev.invioAbilitato = true;
        for (const Messaggio& m : c.messaggi) {
            auto& passo = dialogs.expectMessage(m.testo).withIcon(m.icona).answer(m.risposta);
            if (!m.titolo.isEmpty()) passo.withTitle(m.titolo);
        }
        ScaricaData(rev);
        dialogs.verify();
        EXPECT_EQ(permessi(), c.permessi);
        EXPECT_EQ(rev.data, c.dataDopo);
        EXPECT_EQ(rev.dataAbilitata, c.dataAbilitata);
        EXPECT_EQ(rev.invioAbilitato, c.invioAbilitato);
        EXPECT_EQ(dataRegistrata(), c.registrata);
    }
}

TEST_F(CentralRequestStateTest, ARequestRecordedCentrallyMarksTheQuoteSharesInTheReceiptsDatabase) {
    ASSERT_EQ(revisoreRichiesto(), QStringList{"'N'"});
    services.script(pagina(), ScriptedReply::text(record("10/03/2010", "15/03/2010", "A1", "20")));
    ScaricaData(rev);
    EXPECT_EQ(permessi(), "T F T");
    EXPECT_EQ(dataRegistrata(), "10/03/2010");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'S'"});
}

// The request the central archives hold is recorded in both databases with
// the receipts database held. Another station that took the file while the
// central state was being read (its own download, say) keeps the request
// from being recorded at all: the user is told to close the other accesses
// and try again; once that station has let the file go, the request is
// recorded and the quote shares locked, and the file is free again.
TEST_F(CentralRequestStateTest, ARequestRecordedCentrallyIsRecordedWithTheReceiptsDatabaseHeld) {
    ASSERT_EQ(revisoreRichiesto(), QStringList{"'N'"});
    ChiudiConnessioneVX7310();
    const QString ricevute = program.receiptsDatabasePath(), password = program.receiptsPassword();
    std::optional<consuntivo_test::ExclusiveHolder> altro;
    std::atomic<int> letture = 0;
    services.respond(pagina(), [&](const auto&, const auto&) {
        // Only while the first read runs.
        if (++letture == 1) altro.emplace(ricevute, password);
        return ScriptedReply::text(record("10/03/2010", "15/03/2010", "A1", "20"));
    });
    impostaPermessi(true);
    rev.data.clear();
    dialogs.expectMessage(kAltriUtenti).withTitle("VX7310 - Elaborazione Dati.").withIcon(kl::Icon::Information);
    ScaricaData(rev);
    dialogs.verify();
    ASSERT_TRUE(altro.has_value()) << "the other station never took the file";
    altro.reset();
    EXPECT_EQ(permessi(), "F F F");
    EXPECT_EQ(rev.data, "");
    EXPECT_EQ(dataRegistrata(), "");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'N'"});

    ChiudiConnessioneVX7310();
    ScaricaData(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F T");
    EXPECT_EQ(rev.data, "10/03/2010");
    EXPECT_EQ(dataRegistrata(), "10/03/2010");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'S'"});
    ChiudiConnessioneVX7310();
    kl::test::OtherWorkstation dopo(ricevute, password);
}

// A lock of the quote shares that fails all the same: after its own error
// the user is told plainly that the request was sent and the shares stay
// editable; the request the central archives hold is recorded.
TEST_F(CentralRequestStateTest, AQuoteShareLockThatFailsIsToldPlainly) {
    rifiutaBloccoQuote();
    services.script(pagina(), ScriptedReply::text(record("10/03/2010", "15/03/2010", "A1", "20")));
    dialogs.expectMessageContaining("3000 - ");
    dialogs.expectMessage(kQuoteNonBloccate).withTitle("Richiesta Revisore").withIcon(kl::Icon::Exclamation);
    ScaricaData(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F T");
    EXPECT_EQ(dataRegistrata(), "10/03/2010");
    EXPECT_EQ(revisoreRichiesto(), QStringList{"'N'"});
}

TEST_F(CentralRequestStateTest, ATransferThatTimesOutIsToldThenRefused) {
    // The reply is held until the time limit has been told, so it can never
    // come first, however slow the machine.
    std::promise<void> scaduto;
    services.script(pagina(),
                    ScriptedReply::text(record("", "15/03/2010", "A1", "39")).heldUntil(scaduto.get_future().share()));
    rev.inet.setRequestTimeout(std::chrono::milliseconds(200));
    impostaPermessi(true);
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(kErroreScarico).withTitle("Richiesta non effettuabile");
    ScaricaData(rev);
    scaduto.set_value();
    dialogs.verify();
    EXPECT_EQ(permessi(), "F F F");
    EXPECT_NE(rev.codice, 0);
}

TEST_F(CentralRequestStateTest, InDebugTheReplyIsEditedBeforeUse) {
    services.script(pagina(), ScriptedReply::text(record("", "15/03/2010", "A1", "39")));
    g_ModoEsecuzione = "DEBUG";
    const auto modifica = [&](const QString& nuova) {
        dialogs.expectMessageContaining("E' possibile modificare la risposta del server")
            .withTitle("( Messaggio visibile solo in DEBUG )")
            .withIcon(kl::Icon::Information);
        dialogs.expectInputBox("RISPOSTA SERVER (premendo annulla la stringa viene svuotata)")
            .withTitle("Modificare i dati se necessario o confermarli.")
            .answer(nuova);
        dialogs.expectMessage("Risposta = " + nuova);
    };
    // The default is the reply without its line end.
    modifica(QString::fromLatin1(record("", "15/03/2010", "A1", "65").chopped(2)));
    dialogs.expectMessage(kAnomalia);
    ScaricaData(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F F");

    // Cancelled: the empty reply has no record.
    impostaPermessi(true);
    modifica("");
    dialogs.expectMessage(kErroreScaricoUscire);
    ScaricaData(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "F F F");
}

// With the command line "DEBUG" a malformed record is shown and may be read
// again; the retries end when the user stops them.
TEST_F(CentralRequestStateTest, InDebugAMalformedRecordIsOfferedAgain) {
    services.script(pagina(), ScriptedReply::text(record("", "15/03/2010", "A1", "x")));
    kl::setRawCommandLine("DEBUG");
    impostaPermessi(true);
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("P");
    const QString rifiuto =
        "Il campo stato della pratica del servizio ESTRAIDATAREVISORE riporta \"x\", che non è un numero intero";
    dialogs.expectMessage(rifiuto);
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    dialogs.expectMessage(rifiuto);
    dialogs.expectMessage("RESUME").answer(kl::Answer::Cancel);
    dialogs.expectMessage(kErroreServizio);
    ScaricaData(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "F F F");
    EXPECT_FALSE(rev.invioAbilitato);
    EXPECT_EQ(services.requests().size(), 1);
}

TEST_F(CentralRequestStateTest, TheProgressAloneDecidesTheConsuntivoSend) {
    const QString ponte = percorso("DATASISTEMA");
    struct Caso {
        ScriptedReply risposta;
        bool prima;
        QString messaggio;
        bool dopo;
    };
    const QString titolo = "Verifica Stato Avanzamento Pratica.";
    const Caso casi[] = {
        {ScriptedReply::text(record("10/03/2010", "", "", "39")), false, "", true},
        {ScriptedReply::text(record("", "", "", "40")), true, "", false},
        {ScriptedReply::refusal("no"), true, kErroreScarico, true},
        {ScriptedReply::serverErrorPage(), false, kErroreScarico, false},
        {ScriptedReply::text("OK"), true, kErroreScaricoUscire, true},
    };
    for (const Caso& c : casi) {
        services.rescript(ponte, c.risposta);
        g_ConsentiStampaDefinitiva = false;
        g_ConsentiInvioDati = false;
        g_ConsentiInvioConsuntivo = c.prima;
        if (!c.messaggio.isEmpty()) dialogs.expectMessage(c.messaggio).withTitle(titolo).withIcon(kl::Icon::Critical);
        AggiornaConsentiInvio40(rev);
        dialogs.verify();
        EXPECT_EQ(g_ConsentiInvioConsuntivo, c.dopo) << c.risposta.body.toStdString();
        EXPECT_FALSE(g_ConsentiStampaDefinitiva || g_ConsentiInvioDati);
    }
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(r[0].body, program.setting("CONNESSIONE", "DATASISTEMA").toLatin1() +
                             "?gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234");

    // A state that is no whole number from 0 to 32767 reaches the caller,
    // naming the field, and leaves the permission as it was.
    for (const char* stato : {"quaranta", "-5", "+70", "39.5", "1e2", "32768", ""}) {
        SCOPED_TRACE(stato);
        services.rescript(ponte, ScriptedReply::text(record("", "", "", stato)));
        g_ConsentiInvioConsuntivo = false;
        try {
            AggiornaConsentiInvio40(rev);
            ADD_FAILURE() << "no error";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::err::TypeMismatch);
            EXPECT_TRUE(e.description().startsWith(
                QString("Il campo stato della pratica del servizio DATASISTEMA riporta \"") + stato + "\""))
                << e.description().toStdString();
        }
        EXPECT_FALSE(g_ConsentiInvioConsuntivo);
    }
}

}  // namespace
