// The hired-trainees download: its request, its reply's reading and its
// messages, on the stand-in of the region's services.

#include "ServiceCallFixture.h"

#include "BothDatabasesPicture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/RunMode.h"
#include "services/HiredTrainees.h"
#include "services/ServiceGlobals.h"

#include <QFile>

namespace {

using kl::test::ScriptedReply;

const QString kNonAcquisito =
    righeMessaggio({"Non è stato possibile acquisire l'informazione richiesta.",
                    "Il dato potrebbe non essere presente nella base dati 'centrale'.",
                    "Verificare con il referente provinciale il caricamento del n.ro assunzioni certificato,",
                    "se il problema persiste contattare il servizio di assitenza riportando questo messaggio."});
const QString kTitolo = "KL5500 - Acquisizione del Numero di Assunzioni.";

// The message of a reply not usable, with the line of the field refused
// when there is one.
QString nonUtilizzabile(const QString& riga) {
    QStringList righe{"Non è stato possibile acquisire l'informazione richiesta."};
    if (!riga.isEmpty()) righe << riga;
    righe << "Fino a quando il dato non verrà scaricato non sarà possibile procedere alla compilazione di questa "
             "sezione.";
    return righeMessaggio(righe);
}

QString campo(const QString& nome, const QString& mostrato, const QString& motivo) {
    return "Il campo " + nome + " del servizio DATIASSUNZIONI riporta \"" + mostrato + "\", che " + motivo + ".";
}

class HiredTraineesTest : public ServiceCallFixture {
protected:
    HiredTraineesTest() {
        costruisci();
        kl::setRawCommandLine(QString());
    }
    ~HiredTraineesTest() override { kl::setRawCommandLine(QString()); }
    QString paginaErrore() const { return program.folder() + "/ErrServer.html"; }
};

TEST_F(HiredTraineesTest, TheRepliesAndWhatEachGives) {
    enum Messaggio { Aggiornato, NonUtilizzabile, Pagina, NonAcquisito };
    const struct {
        const char* nome;
        ScriptedReply risposta;
        EsitoAssunzioni esito;
        const char* numero;
        Messaggio messaggio;
        QString riga = {};  // the refused field's line, for NonUtilizzabile
    } casi[] = {
        {"the activity's record", ScriptedReply::record({"1234", "7"}), EsitoAssunzioni::Aggiornato, "7", Aggiornato},
        {"later fields ignored", ScriptedReply::text("#1234#,#12#,#x#\r\n"), EsitoAssunzioni::Aggiornato, "12",
         Aggiornato},
        {"another activity", ScriptedReply::record({"1235", "7"}), EsitoAssunzioni::NonUtilizzabile, "",
         NonUtilizzabile, campo("attività", "1235", "non è l'attività richiesta")},
        {"no number", ScriptedReply::record({"1234", ""}), EsitoAssunzioni::NonUtilizzabile, "", NonUtilizzabile,
         campo("numero di allievi assunti", "", "è vuoto")},
        {"a word", ScriptedReply::record({"1234", "sette"}), EsitoAssunzioni::NonUtilizzabile, "", NonUtilizzabile,
         campo("numero di allievi assunti", "sette", "non è un numero intero")},
        {"activity not a number", ScriptedReply::record({"x", "7"}), EsitoAssunzioni::NonUtilizzabile, "",
         NonUtilizzabile, campo("attività", "x", "non è un numero intero")},
        {"no record line", ScriptedReply::text("1234,7"), EsitoAssunzioni::NonUtilizzabile, "", NonUtilizzabile},
        {"record not closed", ScriptedReply::text("#1234#,#7"), EsitoAssunzioni::NonUtilizzabile, "", NonUtilizzabile},
        {"empty", ScriptedReply::text(""), EsitoAssunzioni::NonUtilizzabile, "", NonUtilizzabile},
        {"refusal in small letters", ScriptedReply::text("errore: dato assente"), EsitoAssunzioni::NonAcquisito, "",
         NonAcquisito},
        {"server page", ScriptedReply::serverErrorPage(), EsitoAssunzioni::PaginaServer, "", Pagina},
        {"connection dropped", ScriptedReply::dropped("#1234#,#7#"), EsitoAssunzioni::NonAcquisito, "", NonAcquisito},
        {"a long reply in several chunks", ScriptedReply::text("#1234#,#9#,#" + QByteArray(3000, 'a') + "#"),
         EsitoAssunzioni::Aggiornato, "9", Aggiornato},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("DATIASSUNZIONI"), c.risposta);
        QFile::remove(paginaErrore());
        desktop.aperti.clear();
        switch (c.messaggio) {
        case Aggiornato:
            dialogs.expectMessage("Il numero di allievi assunti è stato aggiornato.").withIcon(kl::Icon::None);
            break;
        case NonUtilizzabile: dialogs.expectMessage(nonUtilizzabile(c.riga)).withIcon(kl::Icon::None); break;
        case Pagina:
            dialogs.expectMessageContaining("Si è verificato un errore sul server ")
                .withTitle("ERRORE")
                .withIcon(kl::Icon::Critical);
            break;
        case NonAcquisito:
            if (QByteArray(c.nome).startsWith("connection"))
                dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ")
                    .withTitle("Errore di trasmissione");
            dialogs.expectMessage(kNonAcquisito).withTitle(kTitolo).withIcon(kl::Icon::Information);
            break;
        }
        const ScaricoAssunzioni esito = ScaricaNumeroAssunzioni(finestra, 1234);
        dialogs.verify();
        EXPECT_EQ(esito.esito, c.esito);
        EXPECT_EQ(esito.numero, QString::fromLatin1(c.numero));
        EXPECT_EQ(QFile::exists(paginaErrore()), c.messaggio == Pagina);
        EXPECT_EQ(desktop.aperti.size(), c.messaggio == Pagina ? 1 : 0);
    }
    // The request: the bridge with the service's URL and the activity, and
    // the three header lines, byte for byte.
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.body, (program.setting("CONNESSIONE", "DATIASSUNZIONI") + "?v_IdAttivita=1234").toLatin1());
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.header("Proxy-Connection"), "Keep-Alive");
    EXPECT_EQ(r.header("HTTP"), "Protocol Version = HTTP/1.1");
    EXPECT_EQ(g_ParametriServizio, QString::fromLatin1(r.body));
    EXPECT_EQ(g_ServizioCorrente, servizio("DATIASSUNZIONI"));
}

// The transfer errors: the state handler's message with its extra lines,
// then the download's own.
TEST_F(HiredTraineesTest, TransferErrorsAreToldTwice) {
    const struct {
        const char* nome;
        QString ponte;
        const char* riga;
    } casi[] = {
        {"12007", "http://ponte.invalid/bridge", "Provare a cambiare le impostazioni del server Proxy"},
        {"12045", QString(services.bridgeUrl()).replace("http:", "https:"),
         "E' necessario installare il certificato di autorizzazione"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        imposta("CONNESSIONE", "SERVIZIOPONTE", c.ponte);
        dialogs.expectMessageContaining(QStringLiteral("Si è verificato un errore in trasmissione, ") + c.nome)
            .withTitle("Errore di trasmissione");
        dialogs.expectMessage(kNonAcquisito).withTitle(kTitolo);
        EXPECT_EQ(ScaricaNumeroAssunzioni(finestra, 1234).esito, EsitoAssunzioni::NonAcquisito);
        dialogs.verify();
        const auto mostrati = dialogs.shown();
        ASSERT_GE(mostrati.size(), 2);
        EXPECT_TRUE(mostrati[mostrati.size() - 2].text.contains(QString::fromUtf8(c.riga)));
    }
}

// "DEBUG": the database chosen; a test one takes the twin under the same
// key with its placeholder replaced, the bridge staying production's.
// An empty answer or Cancel stops; a missing URL is told and nothing asked.
TEST_F(HiredTraineesTest, TheDatabaseChoiceAndMissingSettings) {
    kl::setRawCommandLine("DEBUG");
    imposta("scaricoTEST", "DATIASSUNZIONI", services.url("/KL5500test/assunzioni.jsp"));
    services.script("/KL5500B/assunzioni.jsp", ScriptedReply::record({"1234", "3"}));
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("x");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("b");
    dialogs.expectMessage("Il numero di allievi assunti è stato aggiornato.");
    const ScaricoAssunzioni test = ScaricaNumeroAssunzioni(finestra, 1234);
    dialogs.verify();
    EXPECT_EQ(test.numero, "3");
    EXPECT_EQ(services.requests().last().targetUrl, services.url("/KL5500B/assunzioni.jsp").toLatin1());
    EXPECT_EQ(services.requests().last().path, kl::test::ServiceStandIn::bridgePath().toLatin1());

    services.clearRequests();
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("");
    EXPECT_EQ(ScaricaNumeroAssunzioni(finestra, 1234).esito, EsitoAssunzioni::NonRichiesto);
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    kl::setRawCommandLine(QString());
    const struct {
        const char* sezione;
        const char* chiave;
    } mancanti[] = {{"CONNESSIONE", "DATIASSUNZIONI"}, {"CONNESSIONE", "SERVIZIOPONTE"}};
    for (const auto& m : mancanti) {
        SCOPED_TRACE(m.chiave);
        const QString prima = program.setting(m.sezione, m.chiave);
        imposta(m.sezione, m.chiave, "");
        dialogs
            .expectMessage(QStringLiteral("Non è possibile scaricare il numero di allievi assunti: nel file "
                                          "KL5500.ini manca l'indirizzo \"%1\" della sezione \"%2\".")
                               .arg(QLatin1String(m.chiave), QLatin1String(m.sezione)))
            .withTitle(kTitolo);
        EXPECT_EQ(ScaricaNumeroAssunzioni(finestra, 1234).esito, EsitoAssunzioni::NonRichiesto);
        dialogs.verify();
        imposta(m.sezione, m.chiave, prima);
    }
    EXPECT_TRUE(services.requests().isEmpty());
}

// The number of hired trainees goes to RiconVA, an Integer: a count from 0
// to 32767 as sent, or a message naming the field; never a number cut,
// rounded or read from an exponent, and nothing stored by the download.
TEST_F(HiredTraineesTest, AHiredTraineesFieldThatIsNotACountRiconVAHoldsIsRefused) {
    const QString prima = immagineDueDatabase();
    const QString fuori = "non è un numero intero da 0 a 32767";
    const QString nonIntero = "non è un numero intero";
    const struct {
        const char* nome;
        QByteArray attivita;
        QByteArray numero;
        QString riga;  // empty: taken
        const char* preso;
    } casi[] = {
        {"19 digits", "1234", "1234567890123456789", campo("numero di allievi assunti", "1234567890123456789", fuori),
         ""},
        {"exponent", "1234", "1e3", campo("numero di allievi assunti", "1e3", nonIntero), ""},
        {"decimal comma", "1234", "20,5", campo("numero di allievi assunti", "20,5", nonIntero), ""},
        {"decimal point", "1234", "20.0", campo("numero di allievi assunti", "20.0", nonIntero), ""},
        {"past the column", "1234", "99999", campo("numero di allievi assunti", "99999", fuori), ""},
        {"negative", "1234", "-5", campo("numero di allievi assunti", "-5", fuori), ""},
        {"10,000 characters", "1234", QByteArray(10000, '1'),
         campo("numero di allievi assunti", QString(40, u'1') + "...", fuori), ""},
        {"NUL", "1234", QByteArray("7\0", 2), campo("numero di allievi assunti", "7?", nonIntero), ""},
        {"line feed", "1234", "7\n", campo("numero di allievi assunti", "7?", nonIntero), ""},
        {"not UTF-8", "1234", "\xff", campo("numero di allievi assunti", "\u00ff", nonIntero), ""},
        {"another dossier's activity", "12340", "7", campo("attività", "12340", "non è l'attività richiesta"), ""},
        {"activity negative", "-1234", "7", campo("attività", "-1234", "non è un numero intero da 1 a 2147483647"), ""},
        {"activity decimal", "1234.0", "7", campo("attività", "1234.0", nonIntero), ""},
        {"the largest", "1234", "32767", "", "32767"},
        {"none hired", "1234", "0", "", "0"},
        {"leading zeros and blanks", " 01234 ", " 020 ", "", "20"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("DATIASSUNZIONI"), ScriptedReply::record({c.attivita, c.numero}));
        services.clearRequests();
        if (c.riga.isEmpty())
            dialogs.expectMessage("Il numero di allievi assunti è stato aggiornato.");
        else
            dialogs.expectMessage(nonUtilizzabile(c.riga)).withIcon(kl::Icon::None);
        const ScaricoAssunzioni esito = ScaricaNumeroAssunzioni(finestra, 1234);
        dialogs.verify();
        EXPECT_EQ(esito.esito, c.riga.isEmpty() ? EsitoAssunzioni::Aggiornato : EsitoAssunzioni::NonUtilizzabile);
        EXPECT_EQ(esito.numero, QString::fromLatin1(c.preso));
        EXPECT_EQ(services.requests().size(), 1);
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

}  // namespace
