// The number of the release-of-balance report asked of the stand-in of the
// central services after the service login: the two calls and their
// bodies, the test database's query, a refused login, refused and
// malformed replies storing nothing.

#include "ReleaseOfBalanceFixture.h"

#include "../../services/BothDatabasesPicture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/recognition/ReportNumberRequest.h"
#include "platform/base/AppError.h"
#include "support/FileSizeLimit.h"

#include <QFile>

namespace {

using kl::test::ScriptedReply;

const QString kAvvisoConnessione =
    "Attivazione collegamento con Internet.\r\nProcedere solo dopo aver aperto la connessione \r\ncon il vostro "
    "Provider.";
const QString kAnomaliaNumero = "ANOMALIA: numero verbale acquisito non valido!";

// The report-data window as the request sees it; its login answers with
// the address it is given (empty: the user gave up).
class FinestraNumeroProva : public FinestraNumeroVerbale {
public:
    FinestraNumeroProva() {
        QObject::connect(&inet, &kl::HttpTransfer::StateChanged, &inet,
                         [this](int stato) { GestisciStatoTrasferimento(stato, inet, statoTrasferimento()); });
    }
    kl::HttpTransfer& trasferimento() override { return inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta, esito, codice, ciclo}; }
    QString numeroVerbale() const override { return numero; }
    void impostaNumeroVerbale(const QString& n) override { numero = n; }
    void impostaDataSistemaCentrale(const QDate& data) override { dataCentrale = data; }
    void mostraAccessoServizi() override {
        ++accessi;
        g_Email = email;
    }
    void richiestaInCorso(bool inCorso) override { stati << (inCorso ? "occupata" : "libera"); }
    void richiestaConclusa() override { stati << "schede"; }

    kl::HttpTransfer inet;
    QString risposta;
    bool esito = false;
    qint32 codice = 0;
    bool ciclo = false;
    QString numero;
    QDate dataCentrale;
    QString email = "revisore@esempio.it";
    int accessi = 0;
    QStringList stati;
};

class ReportNumberRequestTest : public ReleaseOfBalanceFixture {
protected:
    void SetUp() override { prepara(); }
    ~ReportNumberRequestTest() override {
        g_Email.clear();
        kl::setRawCommandLine(QString());
    }
    // The connection notice accepted, the central date told.
    void finoAllaData(const QString& data = "02/04/2010") {
        dialogs.expectMessage(kAvvisoConnessione)
            .withTitle("Numero Verbale")
            .withIcon(kl::Icon::Information)
            .withButtons(kl::Buttons::OkCancel)
            .answer(kl::Answer::Ok);
        dialogs.expectMessage("Verrà ora scaricata la data del sistema Centrale.");
        dialogs.expectMessage("La data di sistema è " + data).withIcon(kl::Icon::None);
    }
    void dataSistema() {
        services.script(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "", "02/04/2010", "A1", "60"}));
    }
    bool fileLavoro() const { return QFile::exists(kl::inProgramFolder("tmpFiles.txt")); }

    FinestraNumeroProva finestra;
};

TEST_F(ReportNumberRequestTest, TheNumberComesAfterTheLoginAndTheCentralDate) {
    dataSistema();
    services.script(percorso("NUMVERBALE"), ScriptedReply::text("#4711#\r\n"));
    finoAllaData();
    dialogs.expectMessage("Numero verbale scaricato correttamente.")
        .withTitle("Numero verbale")
        .withIcon(kl::Icon::Information);
    RichiestaNumeroVerbale(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.numero, "4711");
    EXPECT_EQ(finestra.dataCentrale, QDate(2010, 4, 2));
    EXPECT_EQ(finestra.accessi, 1);
    EXPECT_EQ(finestra.stati, (QStringList{"occupata", "libera", "schede"}));
    EXPECT_FALSE(fileLavoro());
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(r[0].servicePath.toStdString(), percorso("DATASISTEMA").toStdString());
    EXPECT_EQ(r[0].query, "gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234");
    EXPECT_FALSE(r[1].viaBridge);
    EXPECT_EQ(r[1].path.toStdString(), percorso("NUMVERBALE").toStdString());
    EXPECT_EQ(r[1].body, "gruppo=A&codice=417&anno=2009&pratica=2009/1234");
    // A number already shown: nothing is asked again.
    dialogs.expectMessage("Il numero di verbale è già stato scaricato.");
    RichiestaNumeroVerbale(finestra);
    dialogs.verify();
    EXPECT_EQ(services.requests().size(), 2);
}

TEST_F(ReportNumberRequestTest, ATestDatabaseTakesTheDossierAsNumPratica) {
    kl::setRawCommandLine("DEBUG");
    const QString test = QUrl(program.setting("scaricoTEST", "NUMVERBALEtest")).path().replace("KL5500test", "KL5500B");
    const QString dataTest =
        QUrl(program.setting("scaricoTEST", "DATASISTEMAtest")).path().replace("KL5500test", "KL5500B");
    services.script(dataTest, ScriptedReply::record({"2009/1234", "", "02/04/2010", "A1", "60"}));
    services.script(test, ScriptedReply::text("#12#"));
    dialogs.expectMessage(kAvvisoConnessione).answer(kl::Answer::Ok);
    dialogs.expectInputBox().answer("b");
    dialogs.expectMessage("Verrà ora scaricata la data del sistema Centrale.");
    dialogs.expectMessage("La data di sistema è 02/04/2010");
    dialogs.expectInputBox().answer("B");
    dialogs.expectMessage("Numero verbale scaricato correttamente.");
    RichiestaNumeroVerbale(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.numero, "12");
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].path.toStdString(), test.toStdString());
    EXPECT_EQ(r[1].body, "gruppo=A&codice=417&anno=2009&numPratica=2009/1234");
}

TEST_F(ReportNumberRequestTest, CancellingTheNoticeOrTheLoginAsksNothing) {
    dialogs.expectMessage(kAvvisoConnessione).answer(kl::Answer::Cancel);
    RichiestaNumeroVerbale(finestra);
    EXPECT_EQ(finestra.accessi, 0);
    finestra.email.clear();
    dialogs.expectMessage(kAvvisoConnessione).answer(kl::Answer::Ok);
    dialogs.expectMessage("Richiesta annullata.").withTitle("Richiesta Numero Verbale").withIcon(kl::Icon::Information);
    RichiestaNumeroVerbale(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.accessi, 1);
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(finestra.numero, "");
}

TEST_F(ReportNumberRequestTest, ASystemDateThatCannotBeReadStopsBeforeTheNumber) {
    const QString nonLetta =
        "Si è verificato un errore in fase di scarico della data di sistema.\r\nE' possibile uscire e ritentare "
        "l'operazione.\r\nSe il problema persiste contattare l'assistenza riportando questo messaggio.";
    const QString nonScaricata =
        "Si è verificato un errore in fase di scarico dei dati.\r\nE' possibile ritentare l'operazione.\r\nSe il "
        "problema persiste contattare l'assistenza riportando questo messaggio.";
    const struct {
        const char* caso;
        ScriptedReply risposta;
        QString messaggio;
    } casi[] = {
        {"no #", ScriptedReply::text("02/04/2010"), nonLetta},
        {"no date in field 3", ScriptedReply::record({"2009/1234", "", "domani"}), messaggioDataNonLeggibile("domani")},
        {"two-digit year", ScriptedReply::record({"2009/1234", "", "31/12/09"}), messaggioDataNonLeggibile("31/12/09")},
        {"year before 100", ScriptedReply::record({"2009/1234", "", "31/12/0009"}),
         messaggioDataNonLeggibile("31/12/0009")},
        {"no such day", ScriptedReply::record({"2009/1234", "", "31/02/2010"}),
         messaggioDataNonLeggibile("31/02/2010")},
        {"empty field 3", ScriptedReply::record({"2009/1234", "", ""}), messaggioDataNonLeggibile("")},
        {"refused", ScriptedReply::refusal("pratica sconosciuta"), nonScaricata},
        {"server page", ScriptedReply::serverErrorPage(), nonScaricata},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso("DATASISTEMA"), k.risposta);
        services.clearRequests();
        dialogs.expectMessage(kAvvisoConnessione).answer(kl::Answer::Ok);
        dialogs.expectMessage("Verrà ora scaricata la data del sistema Centrale.");
        dialogs.expectMessage(k.messaggio).withTitle("Richiesta non effettuabile").withIcon(kl::Icon::Critical);
        RichiestaNumeroVerbale(finestra);
        dialogs.verify();
        EXPECT_EQ(services.requests().size(), 1);
        EXPECT_FALSE(finestra.dataCentrale.isValid());
        EXPECT_TRUE(finestra.stati.isEmpty());
    }
}

// A work file left by an interrupted request is never read as a reply.
TEST_F(ReportNumberRequestTest, AWorkFileLeftBehindIsNotReadWithTheReply) {
    dataSistema();
    services.script(percorso("NUMVERBALE"), ScriptedReply::text("#4711#"));
    QFile rimasto(kl::inProgramFolder("tmpFiles.txt"));
    ASSERT_TRUE(rimasto.open(QIODevice::WriteOnly));
    rimasto.write("#99\r\n");
    rimasto.close();
    finoAllaData();
    dialogs.expectMessage("Numero verbale scaricato correttamente.");
    RichiestaNumeroVerbale(finestra);
    dialogs.verify();
    EXPECT_EQ(finestra.numero, "4711");
    EXPECT_FALSE(fileLavoro());
}

// The server's number with no room on the disk for the work file it is
// read through: the full disk is told, never a silent loss or a success, and
// no cut-off work file stays.
TEST_F(ReportNumberRequestTest, AWorkFileWithNoRoomOnTheDiskIsToldAndNoSuccess) {
    dataSistema();
    services.script(percorso("NUMVERBALE"), ScriptedReply::text("#4711#\r\n"));
    finoAllaData();
    QString told = "nothing";
    {
        kl::test::FileSizeLimit full(4);
        try {
            RichiestaNumeroVerbale(finestra);
        } catch (const kl::AppError& e) {
            told = e.numberAndDescription();
        }
    }
    dialogs.verify();
    EXPECT_EQ(told, "61 - Impossibile scrivere il file tmpFiles.txt: lo spazio sul disco è esaurito");
    EXPECT_EQ(finestra.numero, "");
    EXPECT_FALSE(fileLavoro());
}

TEST_F(ReportNumberRequestTest, AMalformedOrRefusedNumberStoresNothingAndIsNeverASuccess) {
    dataSistema();
    const struct {
        const char* caso;
        ScriptedReply risposta;
        QString messaggio;
    } casi[] = {
        {"no enclosing #", ScriptedReply::text("4711"), kAnomaliaNumero},
        {"only the opening #", ScriptedReply::text("#4711"), kAnomaliaNumero},
        {"a single #", ScriptedReply::text("#"), kAnomaliaNumero},
        {"nothing between the #", ScriptedReply::text("##"), kAnomaliaNumero},
        {"two lines", ScriptedReply::text("#47\r\n11#"), ""},  // the line breaks go first: "#4711#"
        {"refused", ScriptedReply::refusal("numero non disponibile"), "numero non disponibile"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso("NUMVERBALE"), k.risposta);
        finestra.numero.clear();
        finoAllaData();
        if (k.messaggio == kAnomaliaNumero)
            dialogs.expectMessage(kAnomaliaNumero).withTitle("Richiesta Numero Verbale").withIcon(kl::Icon::Critical);
        else if (!k.messaggio.isEmpty())
            dialogs.expectMessageContaining(k.messaggio);
        else
            dialogs.expectMessage("Numero verbale scaricato correttamente.");
        RichiestaNumeroVerbale(finestra);
        dialogs.verify();
        EXPECT_EQ(finestra.numero, k.messaggio.isEmpty() ? "4711" : "");
        EXPECT_FALSE(fileLavoro());
    }
}

// A number the column NumVerbale cannot hold as sent is never shown as
// received: the anomaly names the service and the field, the box stays
// empty and nothing is stored in either database; the sound forms are
// taken in plain digits.
TEST_F(ReportNumberRequestTest, ANumberFieldThatIsNotAWholeReportNumberIsRefused) {
    dataSistema();
    const QString prima = immagineDueDatabase();
    const auto riga = [](const QString& mostrato, const QString& motivo) {
        return kAnomaliaNumero + "\r\nIl campo numero verbale del servizio NUMVERBALE riporta \"" + mostrato +
               "\", che " + motivo + ".";
    };
    const QString nonIntero = "non è un numero intero";
    const QString fuori = "non è un numero intero da 1 a 2147483647";
    const struct {
        const char* caso;
        QByteArray campo;
        QString messaggio;  // empty: taken
        QString numero;
    } casi[] = {
        {"19 digits", "1234567890123456789", riga("1234567890123456789", fuori), ""},
        {"decimal comma", "1,5", riga("1,5", nonIntero), ""},
        {"decimal point", "12.0", riga("12.0", nonIntero), ""},
        {"negative", "-5", riga("-5", fuori), ""},
        {"zero", "0", riga("0", fuori), ""},
        {"word", "abc", riga("abc", nonIntero), ""},
        {"exponent", "1e3", riga("1e3", nonIntero), ""},
        {"past the column", "2147483648", riga("2147483648", fuori), ""},
        {"10,000 characters", QByteArray(10000, '7'), riga(QString(40, u'7') + "...", fuori), ""},
        {"NUL", QByteArray("12\0", 3), riga("12?", nonIntero), ""},
        {"line feed", "12\n3", riga("12?3", nonIntero), ""},
        {"not UTF-8", "\xff\xfe", riga("\u00ff\u00fe", nonIntero), ""},
        {"blank", " ", riga(" ", "è vuoto"), ""},
        {"the number", "4711", "", "4711"},
        {"leading zeros", "0004711", "", "4711"},
        {"blanks around", " 12 ", "", "12"},
        {"the largest", "2147483647", "", "2147483647"},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        services.rescript(percorso("NUMVERBALE"), ScriptedReply::text("#" + k.campo + "#\r\n"));
        finestra.numero.clear();
        finoAllaData();
        if (k.messaggio.isEmpty())
            dialogs.expectMessage("Numero verbale scaricato correttamente.");
        else
            dialogs.expectMessage(k.messaggio).withTitle("Richiesta Numero Verbale").withIcon(kl::Icon::Critical);
        RichiestaNumeroVerbale(finestra);
        dialogs.verify();
        EXPECT_EQ(finestra.numero, k.numero);
        EXPECT_FALSE(fileLavoro());
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

}  // namespace
