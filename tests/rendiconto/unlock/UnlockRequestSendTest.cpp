// Sending an unlock request: the request command's checks and the flow as
// the central record decides it, with the local table aligned.

#include "UnlockFixture.h"

#include "../../services/BothDatabasesPicture.h"

#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "rendiconto/unlock/UnlockRequestSend.h"

namespace {

using kl::test::ReceivedRequest;
using kl::test::ScriptedReply;

ScriptedReply centrale(const QByteArray& data, const QByteArray& tipo, const QByteArray& stato,
                       const QByteArray& oggi = "20/03/2009") {
    return ScriptedReply::record({"S", data, tipo, stato, oggi, "", "Motivo+centrale"});
}

class UnlockRequestSendTest : public UnlockFixture {
protected:
    UnlockRequestSendTest() {
        costruisciBloccata();
        services.rescript(scrivi(), ScriptedReply::text("Scrittura effettuata"));
        services.clearRequests();
        sblocco.aggiorna();
    }
    void expectInizio() {
        dialogs.expectMessageContaining("Attivazione collegamento con Internet.")
            .withTitle("Scarico Dati")
            .answer(kl::Answer::Ok);
        dialogs.expectMessageContaining("è aggiornata alla versione piu' recente");
    }
    void expectConferma(kl::Answer risposta) {
        dialogs
            .expectMessage(
                "Confermando l'operazione verrà effettuato l'invio della richiesta di sblocco.\r\n"
                "Procedere?")
            .withTitle("Conferma invio richiesta.")
            .withIcon(kl::Icon::None)
            .withButtons(kl::Buttons::YesNo)
            .answer(risposta);
    }
    QList<ReceivedRequest> scritture() const {
        QList<ReceivedRequest> w;
        for (const ReceivedRequest& r : services.requests())
            if (r.servicePath == scrivi().toLatin1()) w << r;
        return w;
    }
};

TEST_F(UnlockRequestSendTest, TheRequestCommandsChecksBeforeAnythingIsSent) {
    const QString primaRiga =
        "La pratica selezionata non prevede la gestione dei dati di Riconosciuto ma solo i dati "
        "di Consuntivo.\r\nUtilizzare la funzione Sblocco Consuntivo (anche se è stato "
        "stampato il modello R1 definitivo)";
    g_Autocertificato = "N";
    dialogs.expectMessage(primaRiga).withTitle("Solo dati Consuntivo.").withIcon(kl::Icon::Information);
    EXPECT_TRUE(RichiediSblocco(sblocco, "RE", "Motivo"));
    dialogs.expectMessage(primaRiga + ".").withTitle("Solo dati Consuntivo.");
    EXPECT_TRUE(RichiediSblocco(sblocco, "RC", "Motivo"));

    // The consuntivo's request is never refused on that ground; a blank
    // motivation is.
    dialogs.expectMessage("E' necessario inserire la motivazione.").withIcon(kl::Icon::None);
    EXPECT_FALSE(RichiediSblocco(sblocco, "CO", "   \r\n "));
    expectConferma(kl::Answer::No);
    EXPECT_TRUE(RichiediSblocco(sblocco, "CO", "Motivo"));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    // Cancel on the connection question: no central call.
    expectConferma(kl::Answer::Yes);
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Cancel);
    EXPECT_TRUE(RichiediSblocco(sblocco, "CO", "Motivo"));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    // A pasted "errore:" is written "ERRORE-", then prepared for the service.
    services.rescript(leggi(), ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##"));
    services.script(leggi(), centrale("20/03/2009", "CO", "1"));
    expectConferma(kl::Answer::Yes);
    expectInizio();
    EXPECT_TRUE(RichiediSblocco(sblocco, "CO", "  errore: importo d'IVA "));
    dialogs.verify();
    ASSERT_EQ(scritture().size(), 1);
    EXPECT_EQ(scritture().first().value("motivo"), "ERRORE-+importo+d''IVA");
}

TEST_F(UnlockRequestSendTest, TheCentralRecordDecides) {
    struct Case {
        const char* nome;
        QList<ScriptedReply> letture;
        QString messaggio;  // a part of the message after the version's; empty: none
        bool scritto;
        QStringList righe;  // the local requests afterwards
    };
    const QString n = "Per la pratica 2009/1234\r\n";
    const Case cases[] = {
        {"no central request: written, read back, recorded",
         {ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##"), centrale("20/03/2009", "RE", "1")},
         "",
         true,
         {"20/03/2009|RE|1|<null>|Motivo+centrale"}},
        {"an open request not yet authorised: aligned, nothing written",
         {centrale("15/03/2009", "RC", "1")},
         n + " è già stata inviata una richiesta di sblocco\r\ndi tipo RC\r\ncon data 15/03/2009\r\n (la richiesta "
             "deve essere ancora autorizzata).\r\nVerrà eseguito l'allineamento della base dati locale.",
         false,
         {"15/03/2009|RC|1|<null>|Motivo+centrale"}},
        {"an authorised request: aligned, to be acquired",
         {centrale("15/03/2009", "CO", "2")},
         " (la richiesta è stata autorizzata).\r\nVerrà eseguito l'allineamento della base dati locale.\r\nIn "
         "seguito sarà possibile eseguire lo scarico tramite l'apposito pulsante.",
         false,
         {"15/03/2009|CO|2|<null>|Motivo+centrale"}},
        {"refused today: no new request",
         {centrale("20/03/2009", "RE", "5")},
         n + " risulta essere già stato effettuato lo sblocco\r\ndi tipo RE\r\ncon data odierna (20/03/2009)\r\nNon "
             "è possibile inserire una nuova richiesta.",
         false,
         {}},
        {"refused earlier: a new request",
         {centrale("15/01/2009", "RE", "5"), centrale("20/03/2009", "RE", "1")},
         "",
         true,
         {"20/03/2009|RE|1|<null>|Motivo+centrale"}},
        {"carried out earlier: a new request",
         {centrale("15/01/2009", "RC", "3"), centrale("20/03/2009", "RE", "1")},
         "",
         true,
         {"20/03/2009|RE|1|<null>|Motivo+centrale"}},
        {"the write not confirmed",
         {ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##")},
         "Non è possibile procedere. E' possibile ritentare. Se il rpoblema persiste contattare l'assitenza tecnica "
         "riportando questo messaggio.",
         true,
         {}},
        {"the read-back failed",
         {centrale("15/01/2009", "RE", "4"), ScriptedReply::refusal("archivio non disponibile")},
         "Lettura dei dati negli archivi centrali fallita.\r\nNon è possibile procedere con la registrazione sugli "
         "archivi locali.\r\nE' possibile ripetere l'operazione. Se il problema persisite contattare l'assisitenza "
         "tecnica.",
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        blocca();
        sblocco.aggiorna();
        services.rescript(leggi(), c.letture.first());
        for (qsizetype i = 1; i < c.letture.size(); ++i) services.script(leggi(), c.letture[i]);
        const bool confermata = QString(c.nome) != "the write not confirmed";
        services.rescript(scrivi(), ScriptedReply::text(confermata ? "Scrittura effettuata" : "Nessuna scrittura"));
        services.clearRequests();

        expectInizio();
        if (QString(c.nome) == "the read-back failed")
            dialogs.expectMessageContaining("Il server ha restituito il seguente messaggio di errore");
        if (!c.messaggio.isEmpty()) dialogs.expectMessageContaining(c.messaggio).withIcon(kl::Icon::Information);
        InviaRichiestaSblocco(sblocco, "RE", "Errore d'importo");
        dialogs.verify();
        ASSERT_EQ(scritture().size(), c.scritto ? 1 : 0);
        if (c.scritto) {
            EXPECT_EQ(scritture().first().query,
                      "gruppo=A&codice=417&pratica=2009/1234&data=&operazione=INSERT&"
                      "tipo=RE&stato=1&motivo=Errore+d''importo&brina_id=12345678901");
        }
        EXPECT_EQ(richiesteLocali(), c.righe);
        EXPECT_EQ(sblocco.locale.Tipologia, c.righe.isEmpty() ? "" : c.righe.last().mid(11, 2))
            << "the window shows what the table holds";
    }
}

// The state of the request read back after the write is read as the unlock
// gate reads it: one of the five. Any other is named, with its service, in
// the alignment's failure box, and neither database changes; the same
// state with blanks around is taken.
TEST_F(UnlockRequestSendTest, AReadBackStateThatIsNotOneOfTheFiveRecordsNothing) {
    const QString nonStato = "non è uno stato della richiesta";
    const struct {
        QByteArray stato;
        QString motivo;
    } casi[] = {
        {"0", nonStato},
        {"6", nonStato},
        {"7", nonStato},
        {"9", nonStato},
        {"+3", nonStato},
        {"-1", nonStato},
        {"1.0", nonStato},
        {"1e0", nonStato},
        {"abc", nonStato},
        {"", "è vuoto"},
        {QByteArray(10000, '1'), nonStato},
        {QByteArray("1\0", 2), nonStato},
        {"\xff", nonStato},
    };
    blocca();
    sblocco.aggiorna();
    const QString prima = immagineDueDatabase();
    for (const auto& k : casi) {
        SCOPED_TRACE(QString::fromLatin1(k.stato.left(40)).toStdString());
        services.rescript(leggi(), ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##"));
        services.script(leggi(), centrale("20/03/2009", "RE", k.stato));
        expectInizio();
        dialogs.expectMessage(
            "L'operazione di allineamento dei dati non è andata a buon fine. E' possibile ritentare l'operazione. Se "
            "il problema persisite contattare l'assistenza tecnica riportando questo messaggio.\r\n" +
            RigaCampoRifiutato("SBLOCCOR1LEGGI", "stato della richiesta", QString::fromLatin1(k.stato), k.motivo) +
            ".");
        InviaRichiestaSblocco(sblocco, "RE", "Errore d'importo");
        dialogs.verify();
        EXPECT_EQ(immagineDueDatabase(), prima);
    }

    services.rescript(leggi(), ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##"));
    services.script(leggi(), centrale("20/03/2009", "RE", " 1 "));
    expectInizio();
    InviaRichiestaSblocco(sblocco, "RE", "Errore d'importo");
    dialogs.verify();
    EXPECT_EQ(richiesteLocali(), QStringList{"20/03/2009|RE|1|<null>|Motivo+centrale"});
}

}  // namespace
