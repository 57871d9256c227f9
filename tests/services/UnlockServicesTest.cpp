// The unlock read and write services: the bodies the region's services
// receive (keys in order, the four encoded characters decoded again), the
// test route of each, and how every kind of reply is judged.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"
#include "services/UnlockServices.h"

#include <QFile>
#include <QUrl>

namespace {

using kl::test::ReceivedRequest;
using kl::test::ScriptedReply;

// A motivation that reached the box without typing: every character the
// query gives a meaning to, a leading "+" and a space made "+".
const QString kMotivo = "+Errore&importo=100%+IVA#2";

class UnlockServicesTest : public ServiceCallFixture {
protected:
    UnlockServicesTest() {
        costruisci();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
    }
    ~UnlockServicesTest() override { kl::setRawCommandLine(QString()); }

    void leggiRisponde(const ScriptedReply& r) { services.rescript(percorso("SBLOCCOR1LEGGI"), r); }
    void scriviRisponde(const ScriptedReply& r) { services.rescript(percorso("SBLOCCOR1SCRIVI"), r); }
    ReceivedRequest ultima() const { return services.requests().last(); }

    static ScriptedReply record() {
        return ScriptedReply::record({"S", "15/01/2009", "RE", "1", "02/03/2009", "", "Errore+d''importo"});
    }

    RecordSbloccoCentrale letto{"x", "x", "x", "x", "x", "x"};
};

TEST_F(UnlockServicesTest, TheBodiesInProductionWithTheFourCharactersEncoded) {
    scriviRisponde(ScriptedReply::text("OK - Scrittura effettuata"));
    EXPECT_TRUE(ScriviRecordCentrale(finestra, "INSERT", "", "RE", "1", kMotivo));
    ReceivedRequest r = ultima();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.body, program.setting("CONNESSIONE", "SBLOCCOR1SCRIVI").toLatin1() +
                          "?gruppo=A&codice=417&pratica=2009/1234&data=&operazione=INSERT&tipo=RE&stato=1&"
                          "motivo=+Errore%26importo%3D100%25+IVA%232&brina_id=12345678901");
    EXPECT_EQ(g_ParametriServizio.toLatin1(), r.body);
    EXPECT_EQ(r.keys(), (QList<QByteArray>{"gruppo", "codice", "pratica", "data", "operazione", "tipo", "stato",
                                           "motivo", "brina_id"}));
    EXPECT_EQ(r.value("motivo"), kMotivo) << "the service reads the motivation as it was given";

    // The acquisition's write: the date in the server's form, no motivation.
    EXPECT_TRUE(ScriviRecordCentrale(finestra, "UPDATE", "02/03/2009", "RC", "3", ""));
    EXPECT_EQ(ultima().query,
              "gruppo=A&codice=417&pratica=2009/1234&data=02-mar-2009&operazione=UPDATE&tipo=RC&"
              "stato=3&motivo=&brina_id=12345678901");

    // A dossier number holding "#" or "&" cannot add a key either.
    g_NumPratica = "2009/12#4&x=1";
    leggiRisponde(record());
    EXPECT_TRUE(LeggiRecordCentrale(finestra, letto));
    r = ultima();
    EXPECT_EQ(r.servicePath.toStdString(), percorso("SBLOCCOR1LEGGI").toStdString());
    EXPECT_EQ(r.query, "gruppo=A&codice=417&pratica=2009/12%234%26x%3D1&brina_id=12345678901");
    EXPECT_EQ(r.keys(), (QList<QByteArray>{"gruppo", "codice", "pratica", "brina_id"}));
    EXPECT_EQ(r.value("pratica"), "2009/12#4&x=1");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(finestra.attesa, (QStringList{"mostra", "nascondi", "mostra", "nascondi", "mostra", "nascondi"}));
}

TEST_F(UnlockServicesTest, TheReadFillsTheRecordFromFieldsTwoToSeven) {
    leggiRisponde(record());
    EXPECT_TRUE(LeggiRecordCentrale(finestra, letto));
    EXPECT_EQ(letto.DataRichiesta, "15/01/2009");
    EXPECT_EQ(letto.Tipologia, "RE");
    EXPECT_EQ(letto.Stato, "1");
    EXPECT_EQ(letto.DataOdierna, "02/03/2009");
    EXPECT_EQ(letto.DataSblocco, "");
    EXPECT_EQ(letto.Motivazione, "Errore+d''importo");

    // No request for the dossier: every field empty.
    leggiRisponde(ScriptedReply::text("#S#,##,##,##,#02/03/2009#,##,##\r\n"));
    EXPECT_TRUE(LeggiRecordCentrale(finestra, letto));
    EXPECT_EQ(letto.Tipologia, "");
    EXPECT_EQ(letto.DataOdierna, "02/03/2009");
}

TEST_F(UnlockServicesTest, EachServiceHasItsTestRouteWithTheCommandLineDebug) {
    const QString leggiB =
        QUrl(program.setting("scaricoTEST", "SBLOCCOR1LEGGItest")).path().replace("KL5500test", "KL5500B");
    const QString scriviB =
        QUrl(program.setting("scaricoTEST", "SBLOCCOR1SCRIVI")).path().replace("KL5500test", "KL5500B");
    ASSERT_NE(leggiB, scriviB);
    services.script(leggiB, record());
    services.script(scriviB, ScriptedReply::text("Scrittura effettuata"));

    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().withTitle("Scelta DB Produzione o test").answer("x");
    dialogs.expectInputBox().answer("b");
    EXPECT_TRUE(LeggiRecordCentrale(finestra, letto));
    EXPECT_EQ(ultima().servicePath.toStdString(), leggiB.toStdString());
    EXPECT_EQ(letto.Tipologia, "RE");

    dialogs.expectInputBox().answer("B");
    EXPECT_TRUE(ScriviRecordCentrale(finestra, "INSERT", "", "CO", "1", kMotivo));
    EXPECT_EQ(ultima().servicePath.toStdString(), scriviB.toStdString()) << "the write's test key has no suffix";
    EXPECT_EQ(ultima().value("motivo"), kMotivo);
    EXPECT_EQ(ultima().targetUrl, g_UrlServizio.toLatin1());
    dialogs.verify();
}

TEST_F(UnlockServicesTest, RepliesNotAcceptedAreReportedAndLeaveTheRecordAsItWas) {
    const QString rifiuto = "Operazione non riuscita (servizio: " + servizio("SBLOCCOR1LEGGI") +
                            "). Il server ha restituito il seguente messaggio di errore: \r\n\r\n";
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QString messaggio;  // the start of the one message shown
        QString titolo;
    };
    const Case cases[] = {
        {"refusal in lower case", ScriptedReply::text("errore: pratica sconosciuta"),
         rifiuto + "errore: pratica sconosciuta", "Errore restituito dal Server"},
        {"link error", ScriptedReply::text("#S#,#15/01/2009#,#RE#ERRORE nel collegamento."),
         rifiuto + "#S#,#15/01/2009#,#RE#ERRORE nel collegamento.", "Errore restituito dal Server"},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server ", "ERRORE"},
        {"more than 51 fields", ScriptedReply::record(QList<QByteArray>(52, "1")),
         "Errore in 'LeggiRecordCentrale': ", "Viduv KORAL55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        leggiRisponde(c.risposta);
        finestra.attesa.clear();
        dialogs.expectMessageContaining(c.messaggio).withTitle(c.titolo).withIcon(kl::Icon::Critical);
        EXPECT_FALSE(LeggiRecordCentrale(finestra, letto));
        dialogs.verify();
        EXPECT_EQ(letto.Tipologia, "x");
        EXPECT_EQ(finestra.attesa.last(), "nascondi");
    }
    EXPECT_TRUE(QFile::exists(program.folder() + "/ErrServer.html"));

    // A host that is not found: the transfer's message, then the connection error.
    imposta("CONNESSIONE", "SERVIZIOPONTE", "http://servizi.invalid/ponte");
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12007")
        .withTitle("Errore di trasmissione");
    dialogs.expectMessageContaining("Errore di connessione al server (server: ").withTitle("Errore di connessione");
    EXPECT_FALSE(ScriviRecordCentrale(finestra, "INSERT", "", "CO", "1", "x"));
    dialogs.verify();
}

TEST_F(UnlockServicesTest, AWriteWithoutConfirmationAndAFailedIdentityFailSilentlyOrOnce) {
    scriviRisponde(ScriptedReply::text("Nessuna modifica"));
    EXPECT_FALSE(ScriviRecordCentrale(finestra, "INSERT", "", "CO", "1", "x"));
    EXPECT_TRUE(dialogs.shown().empty());

    services.clearRequests();
    finestra.attesa.clear();
    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(LeggiRecordCentrale(finestra, letto));
    dialogs.verify();
    for (const ReceivedRequest& r : services.requests())
        EXPECT_NE(r.servicePath.toStdString(), percorso("SBLOCCOR1LEGGI").toStdString());
    EXPECT_EQ(finestra.attesa, (QStringList{"mostra", "nascondi"}));
    EXPECT_EQ(letto.Tipologia, "x");
}

TEST_F(UnlockServicesTest, InTheDebugRunModeAnUnexpectedErrorOffersTheCallAgain) {
    g_ModoEsecuzione = "DEBUG";
    leggiRisponde(ScriptedReply::record(QList<QByteArray>(52, "1")));
    services.script(percorso("SBLOCCOR1LEGGI"), record());
    dialogs.expectMessageContaining("Errore in 'LeggiRecordCentrale': ");
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(LeggiRecordCentrale(finestra, letto));
    EXPECT_EQ(letto.DataRichiesta, "15/01/2009");
    dialogs.verify();
}

}  // namespace
