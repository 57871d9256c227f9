// The unlock requests as the definitive print's gate reads and cancels
// them: the production services only, no motivation, the cancellation
// recorded locally once the central record shows it.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/RunMode.h"
#include "services/GateUnlockRequests.h"
#include "services/UnlockServices.h"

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

}  // namespace
