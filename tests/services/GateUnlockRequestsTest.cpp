// The unlock requests as the definitive print's gate reads and cancels
// them: the production services only, no motivation, the cancellation
// recorded locally once the central record shows it.

#include "ServiceCallFixture.h"

#include "BothDatabasesPicture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/RunMode.h"
#include "services/GateUnlockRequests.h"
#include "services/UnlockServices.h"
#include "core/ReplyFields.h"

#include <QUrl>

namespace {

using kl::test::ScriptedReply;

const QString kNonEffettuato = righeMessaggio(
    {"A causa di una anomalia non è possibile verificare se per la pratica selezionata sia in corso una richiesta "
     "di sblocco.",
     "E' possibile ripetere l'operazione, se il problema persiste contattare l'assistenza riportando questo "
     "messaggio."});

class GateUnlockRequestsTest : public ServiceCallFixture {
protected:
    GateUnlockRequestsTest() {
        costruisci();
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
    }
    ~GateUnlockRequestsTest() override { kl::setRawCommandLine(QString()); }

    void leggiRisponde(const ScriptedReply& r) { services.rescript(percorso("SBLOCCOR1LEGGI"), r); }
    void scriviRisponde(const ScriptedReply& r) { services.rescript(percorso("SBLOCCOR1SCRIVI"), r); }
    static ScriptedReply record(const QByteArray& tipo, const QByteArray& stato, const QByteArray& sblocco = "") {
        return ScriptedReply::record({"S", "15/01/2009", tipo, stato, "02/03/2009", sblocco, "Motivo"});
    }
    QStringList righe() {
        return rows(
            "SELECT ConvChiaveUtente, Format(DataRichiestaSblocco, 'dd/mm/yyyy'), "
            "Format(DataSbloccoPratica, 'dd/mm/yyyy'), TipologiaSblocco, StatoSblocco, Motivazione "
            "FROM SbloccoPratica ORDER BY DataRichiestaSblocco");
    }

    // The requests to the write service since the last clearRequests.
    int scritture() {
        int n = 0;
        for (const kl::test::ReceivedRequest& r : services.requests())
            if (r.servicePath == percorso("SBLOCCOR1SCRIVI").toLatin1()) ++n;
        return n;
    }

    RecordSbloccoCentrale letto;
};

TEST_F(GateUnlockRequestsTest, TheRequestInProgressByStateAndType) {
    const struct {
        QByteArray tipo;
        QByteArray stato;
        QString testo;
    } casi[] = {
        {"CO", "1", "Richiesta di sblocco del Consuntivo"},
        {"RE", "2", "Richiesta di sblocco del Rendiconto"},
        {"RC", "1", "Richiesta di sblocco del Consuntivo e del Rendiconto"},
        {"XX", "1", ""},
        {"RE", "3", "Richiesta non presente"},
        {"RE", "4", "Richiesta non presente"},
        {"CO", "5", "Richiesta non presente"},
        {"", "", "Richiesta non presente"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo.toStdString() + "/" + c.stato.toStdString());
        leggiRisponde(record(c.tipo, c.stato));
        EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), c.testo);
    }
    EXPECT_TRUE(dialogs.shown().empty());

    // An empty reply passes: no request.
    leggiRisponde(ScriptedReply::text(""));
    EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Richiesta non presente");
    EXPECT_EQ(letto.Stato, "");

    // Production, no identity lost, in every command line.
    kl::setRawCommandLine("DEBUG");
    leggiRisponde(record("RE", "2"));
    EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Richiesta di sblocco del Rendiconto");
    EXPECT_TRUE(dialogs.shown().empty()) << "no test-database choice";
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.servicePath.toStdString(), percorso("SBLOCCOR1LEGGI").toStdString());
    EXPECT_EQ(r.body, program.setting("CONNESSIONE", "SBLOCCOR1LEGGI").toLatin1() +
                          "?gruppo=A&codice=417&pratica=2009/1234&brina_id=12345678901");
}

TEST_F(GateUnlockRequestsTest, AFailedReadIsNoAnswerAndKeepsTheRecord) {
    leggiRisponde(record("RE", "1"));
    ASSERT_EQ(VerificaRichiestaSblocco(finestra, letto), "Richiesta di sblocco del Rendiconto");
    leggiRisponde(ScriptedReply::refusal("pratica sconosciuta"));
    dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio("SBLOCCOR1LEGGI"))
        .withTitle("Errore restituito dal Server");
    dialogs.expectMessage(kNonEffettuato).withTitle("Controllo non effettuato").withIcon(kl::Icon::Information);
    EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Controllo non effettuabile");
    dialogs.verify();
    EXPECT_EQ(letto.Stato, "1");
    EXPECT_EQ(letto.Tipologia, "RE");

    leggiRisponde(ScriptedReply::text("#S#,#15/01/2009#,#RE#,#1#,#02/03/2009#,##,#x#\r\nERRORE nel collegamento."));
    dialogs.expectMessageContaining("ERRORE nel collegamento.");
    dialogs.expectMessage(kNonEffettuato);
    EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Controllo non effettuabile");
    dialogs.verify();
}

TEST_F(GateUnlockRequestsTest, TheCancellationConfirmedByTheReadBackIsRecorded) {
    leggiRisponde(record("RC", "2"));
    ASSERT_FALSE(VerificaRichiestaSblocco(finestra, letto).isEmpty());
    scriviRisponde(ScriptedReply::text("OK - Scrittura effettuata"));
    leggiRisponde(record("RC", "4"));
    services.clearRequests();
    EXPECT_TRUE(AnnullaRichiestaSblocco(finestra, letto));
    EXPECT_TRUE(dialogs.shown().empty());
    const auto r = services.requests();
    ASSERT_GE(r.size(), 2);
    const kl::test::ReceivedRequest scrittura =
        r[r.size() - 2].servicePath == percorso("SBLOCCOR1SCRIVI").toLatin1() ? r[r.size() - 2] : r[r.size() - 3];
    EXPECT_EQ(scrittura.query.toStdString(),
              "gruppo=A&codice=417&pratica=2009/1234&data=15-jan-2009&operazione=UPDATE&tipo=RC&stato=4"
              "&brina_id=12345678901");
    EXPECT_EQ(righe(), QStringList{"2009/1234|15/01/2009|<null>|RC|4|Motivo"});

    // A row of that request already there: only its state changes.
    sql("UPDATE SbloccoPratica SET StatoSblocco = '1', TipologiaSblocco = 'CO', Motivazione = 'Già qui'");
    leggiRisponde(record("RE", "4", "20/02/2009"));
    EXPECT_TRUE(AnnullaRichiestaSblocco(finestra, letto));
    EXPECT_EQ(righe(), QStringList{"2009/1234|15/01/2009|<null>|CO|4|Già qui"});

    // A new row takes the unlock date when the record has one.
    sql("DELETE FROM SbloccoPratica");
    EXPECT_TRUE(AnnullaRichiestaSblocco(finestra, letto));
    EXPECT_EQ(righe(), QStringList{"2009/1234|15/01/2009|20/02/2009|RE|4|Motivo"});
}

TEST_F(GateUnlockRequestsTest, ACancellationNotConfirmedRecordsNothing) {
    const struct {
        const char* nome;
        ScriptedReply scrittura;
        ScriptedReply lettura;
        int messaggi;
    } casi[] = {
        {"read-back still 1", ScriptedReply::text("Scrittura effettuata"), record("RE", "1"), 0},
        {"read-back 2", ScriptedReply::text("Scrittura effettuata"), record("RE", "2"), 0},
        {"write not confirmed", ScriptedReply::text("Nessuna modifica"), record("RE", "4"), 0},
        {"write refused", ScriptedReply::refusal("stato non valido"), record("RE", "4"), 1},
        {"read-back refused", ScriptedReply::text("Scrittura effettuata"), ScriptedReply::refusal("no"), 1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        letto = {"15/01/2009", "RE", "1", "02/03/2009", "", ""};
        scriviRisponde(c.scrittura);
        leggiRisponde(c.lettura);
        ScriptedDialogs locali;
        for (int i = 0; i < c.messaggi; ++i) locali.expectMessageContaining("Operazione non riuscita");
        EXPECT_FALSE(AnnullaRichiestaSblocco(finestra, letto));
        locali.verify();
        EXPECT_EQ(righe(), QStringList{});
    }
}

// The table requires a motivation: a request of which no local row exists
// (made from another workstation) is recorded with the central one's.
TEST_F(GateUnlockRequestsTest, ANewLocalRowTakesTheCentralMotivation) {
    EXPECT_TRUE(RegistraSbloccoPratica({"15/01/2009", "RE", "4", "", "", "Errore di importo"}));
    EXPECT_EQ(righe(), QStringList{"2009/1234|15/01/2009|<null>|RE|4|Errore di importo"});
}

TEST_F(GateUnlockRequestsTest, TheLocalRowRefusesADateThatIsNone) {
    EXPECT_TRUE(RegistraSbloccoPratica({"15/01/2009", "RE", "4", "", "", "Motivo"}));
    sql("DELETE FROM SbloccoPratica");
    EXPECT_FALSE(RegistraSbloccoPratica({"31/02/2009", "RE", "4", "", "", ""}));
    EXPECT_FALSE(RegistraSbloccoPratica({"", "RE", "4", "", "", ""}));
    EXPECT_EQ(righe(), QStringList{});
}

// The date of a request in progress goes back to the server to cancel it:
// read only as a whole date dd/mm/yyyy, or the check is not made, with the
// field named, nothing sent and nothing stored; the record keeps what it
// held.
TEST_F(GateUnlockRequestsTest, ARequestDateThatIsNotAWholeDateCancelsNothing) {
    const auto campo = [](const QString& nome, const QString& mostrato, const QString& motivo) {
        return righeMessaggio(
            {"A causa di una anomalia non è possibile verificare se per la pratica selezionata sia in corso una "
             "richiesta di sblocco.",
             "Il campo " + nome + " del servizio SBLOCCOR1LEGGI riporta \"" + mostrato + "\", che " + motivo + ".",
             "E' possibile ripetere l'operazione, se il problema persiste contattare l'assistenza riportando questo "
             "messaggio."});
    };
    const QString forma = "non è una data nella forma gg/mm/aaaa";
    const struct {
        const char* nome;
        QByteArray data;
        QByteArray stato;
        QString messaggio;
    } casi[] = {
        {"two-digit year", "31/12/09", "1", campo("data della richiesta", "31/12/09", forma)},
        {"month 15", "11/15/2026", "1", campo("data della richiesta", "11/15/2026", "non è una data esistente")},
        {"no such day", "31/02/2010", "2", campo("data della richiesta", "31/02/2010", "non è una data esistente")},
        {"year before 100", "31/12/0009", "1", campo("data della richiesta", "31/12/0009", "ha un anno prima del 100")},
        {"empty", "", "1", campo("data della richiesta", "", "è vuoto")},
        {"dashes", "15-01-2009", "1", campo("data della richiesta", "15-01-2009", forma)},
        {"a time", "15/01/2009 10:00", "1", campo("data della richiesta", "15/01/2009 10:00", forma)},
        {"NUL", QByteArray("15/01/2009\0", 11), "1", campo("data della richiesta", "15/01/2009?", forma)},
        {"10,000 characters", QByteArray(10000, '1'), "1",
         campo("data della richiesta", QString(40, u'1') + "...", forma)},
        {"state 6", "15/01/2009", "6", campo("stato della richiesta", "6", "non è uno stato della richiesta")},
        {"state 1.0", "15/01/2009", "1.0", campo("stato della richiesta", "1.0", "non è uno stato della richiesta")},
    };
    leggiRisponde(record("CO", "5"));
    ASSERT_EQ(VerificaRichiestaSblocco(finestra, letto), "Richiesta non presente");
    const QString prima = immagineDueDatabase();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        leggiRisponde(ScriptedReply::record({"S", c.data, "RE", c.stato, "02/03/2009", "", "Motivo"}));
        services.clearRequests();
        dialogs.expectMessage(c.messaggio).withTitle("Controllo non effettuato").withIcon(kl::Icon::Information);
        EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Controllo non effettuabile");
        dialogs.verify();
        EXPECT_EQ(letto.Stato, "5");
        EXPECT_EQ(letto.Tipologia, "CO");
        EXPECT_EQ(scritture(), 0);
        EXPECT_EQ(immagineDueDatabase(), prima);

        // A record that holds such a date is never sent back to cancel.
        RecordSbloccoCentrale malformato{QString::fromLatin1(c.data), "RE", "1", "02/03/2009", "", "Motivo"};
        if (DataDiRisposta(malformato.DataRichiesta)) continue;
        services.clearRequests();
        EXPECT_FALSE(AnnullaRichiestaSblocco(finestra, malformato));
        EXPECT_EQ(scritture(), 0);
        EXPECT_FALSE(RegistraSbloccoPratica({QString::fromLatin1(c.data), "RE", "4", "", "", "Motivo"}));
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
    // The sound record is still taken, blanks around the state aside.
    leggiRisponde(ScriptedReply::record({"S", "15/01/2009", "RE", " 1 ", "02/03/2009", "", "Motivo"}));
    EXPECT_EQ(VerificaRichiestaSblocco(finestra, letto), "Richiesta di sblocco del Rendiconto");
    EXPECT_EQ(letto.DataRichiesta, "15/01/2009");
    EXPECT_EQ(letto.Stato, "1");
}

// The read-back must show the request that was cancelled: another
// request's record, or one with an unlock date that is none, records
// nothing.
TEST_F(GateUnlockRequestsTest, AReadBackOfAnotherRequestRecordsNothing) {
    const struct {
        const char* nome;
        ScriptedReply lettura;
    } casi[] = {
        {"another date", ScriptedReply::record({"S", "16/01/2009", "RE", "4", "02/03/2009", "", "Motivo"})},
        {"a two-digit year", ScriptedReply::record({"S", "15/01/09", "RE", "4", "02/03/2009", "", "Motivo"})},
        {"unlock date not one", ScriptedReply::record({"S", "15/01/2009", "RE", "4", "02/03/2009", "31/02/09", "M"})},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        letto = {"15/01/2009", "RE", "1", "02/03/2009", "", ""};
        scriviRisponde(ScriptedReply::text("Scrittura effettuata"));
        leggiRisponde(c.lettura);
        EXPECT_FALSE(AnnullaRichiestaSblocco(finestra, letto));
        EXPECT_EQ(righe(), QStringList{});
    }
}

}  // namespace
