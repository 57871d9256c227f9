#include "ClientCompanyRows.h"
#include "../services/BothDatabasesPicture.h"
#include "CofinancingFixture.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "consuntivo/MinimumCofinancing.h"
#include "core/Globals.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"

#include <optional>

namespace {

using consuntivo_test::companyInsert;
using namespace kl::test::fixture;

const QString kAggiornate = "Le percentuali minime di cofinanziamento risultano aggiornate.";
const QString kVariate =
    "Le percentuali minime di cofinanziamento sono variate.\r\n\r\nPrendere visione dei nuovi valori nella sezione "
    "'Aziende Allievi'.";
const QString kElencoVariato =
    "L'elenco delle aziende committenti è variato.\r\nE' necessario effettuare l'aggiornamento dei dati della "
    "pratica.\r\nTale operazione deve essere effettuata dalla schermata principale del rendiconto.";
const QString kFileVuoto =
    "ATTENZIONE: il file .txt con i dati delle Percentuali Minime di Cofinanziamento è vuoto.Impossibile continuare.";

// The course 1001's companies, approved (18) and recognised (60): IP1 at
// 20%, IP2 at 30% with a note, IP3 at 25%.
class MinimumCofinancingTest : public CofinancingFixture {
protected:
    void SetUp() override {
        costruisci();
        g_IdAttivita = kCorso;
        for (int stato : {18, 40, 60}) {
            sql(companyInsert(kCorso, "IP1", 1, stato, "5", "20"));
            sql(companyInsert(kCorso, "IP2", 2, stato, "5", "30", stato == 60 ? "'nota'" : "''"));
            sql(companyInsert(kCorso, "IP3", 3, stato, "5", "25"));
        }
    }
    QStringList percentages() {
        return rows(
            "SELECT AzIpAddress, StatoAvanzamento, PercMinPrivato FROM AziendeCorsi ORDER BY "
            "StatoAvanzamento, AzIpAddress");
    }
    bool recalculate(const QList<QByteArray>& records, const QString& message) {
        replyWithFile(records);
        expectQuestion();
        if (!message.isEmpty()) dialogs.expectMessage(message);
        const bool result = AggiornaPercentualiMinCof(window);
        dialogs.verify();
        return result;
    }
};

TEST_F(MinimumCofinancingTest, MinimumsAlreadyRespectedChangeNothing) {
    const QStringList before = percentages();
    EXPECT_TRUE(recalculate({percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 10),
                             percentRecord(kCorso, "IP3", 3, 25)},
                            kAggiornate));
    EXPECT_EQ(dialogs.shown().back().title, "Ricalcolo % minime di cofinanziamento");
    EXPECT_EQ(percentages(), before);
}

TEST_F(MinimumCofinancingTest, HigherMinimumsRaiseTheRecognisedPercentagesWithoutANote) {
    const QList<QByteArray> reply{percentRecord(kCorso, "IP1", 1, 30), percentRecord(kCorso, "IP2", 2, 40),
                                  percentRecord(kCorso, "IP3", 3, 25)};
    EXPECT_TRUE(recalculate(reply, kVariate));
    EXPECT_EQ(percentages(), (QStringList{"IP1|18|20", "IP2|18|30", "IP3|18|25", "IP1|40|20", "IP2|40|30", "IP3|40|25",
                                          "IP1|60|30", "IP2|60|30", "IP3|60|25"}))
        << "stage 60 only; a company with a note keeps its percentage";
    // The noted company stays short, so the percentages read as changed again.
    EXPECT_TRUE(recalculate(reply, kVariate));
    sql("UPDATE AziendeCorsi SET NotePercMin = '' WHERE AzIpAddress = 'IP2'");
    EXPECT_TRUE(recalculate(reply, kVariate));
    EXPECT_TRUE(recalculate(reply, kAggiornate));
}

TEST_F(MinimumCofinancingTest, AChangedCompanyListStopsTheRecalculation) {
    const QStringList before = percentages();
    const struct {
        const char* name;
        QList<QByteArray> records;
    } cases[] = {
        {"an approved company missing", {percentRecord(kCorso, "IP1", 1, 90), percentRecord(kCorso, "IP2", 2, 90)}},
        {"a company never approved",
         {percentRecord(kCorso, "IP1", 1, 90), percentRecord(kCorso, "IP2", 2, 90), percentRecord(kCorso, "IP3", 3, 90),
          percentRecord(kCorso, "IP9", 9, 90)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(recalculate(c.records, kElencoVariato));
        EXPECT_EQ(percentages(), before);
    }
    replyWithFile({});
    expectQuestion();
    dialogs.expectMessage(kFileVuoto);
    dialogs.expectMessage(kElencoVariato).withTitle("Ricalcolo non effettuato");
    EXPECT_FALSE(AggiornaPercentualiMinCof(window));
    dialogs.verify();
}

TEST_F(MinimumCofinancingTest, AnAcceptedReplyWithoutTheFileIsNeverReadFromAnEarlierRun) {
    kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 90)) + "\r\n" +
                                            percentRecord(kCorso, "IP2", 2, 90) + "\r\n" +
                                            percentRecord(kCorso, "IP3", 3, 90) + "\r\n");
    const QStringList before = percentages();
    services.rescript(servicePath(), kl::test::ScriptedReply::text(""));
    expectQuestion();
    EXPECT_FALSE(AggiornaPercentualiMinCof(window));
    dialogs.verify();
    EXPECT_EQ(percentages(), before);
}

TEST_F(MinimumCofinancingTest, TheReplyFileLoadsIntoAKeylessTableOfTheCompaniesTypes) {
    const QString file = replyFile();
    kl::textfile::writeAll(file,
                           "  #1001#,#IP1#,#1#,#0#,#30#,#in piu#  \r\n#1001#,#IP2#,#2#,#0#,#30#\r\n"
                           "#1001#,#IP2#,#2#,#0#,#30#\r\n");
    EXPECT_EQ(CaricaTempPercAzienda(file), 3);
    EXPECT_EQ(rows("SELECT * FROM TempPercAzienda"),
              (QStringList{"1001|IP1|1|0|30", "1001|IP2|2|0|30", "1001|IP2|2|0|30"}))
        << "trimmed, extra fields ignored, repeated rows kept (no key)";
    kl::textfile::writeAll(file, "#1001#,#IP1#,#1#,#0#,#30#\r\n#1001#,#IP2#,#due#,#0#,#30#\r\n");
    EXPECT_EQ(errorNumberOf([&] { CaricaTempPercAzienda(file); }), 13) << "AzCodice is a whole number";
    EXPECT_EQ(number("SELECT Count(*) FROM TempPercAzienda"), 3) << "the earlier load stands, nothing half-loaded";
}

// The final-report window's form compares the consuntivo (stage 40)
// companies: IP1 20%, IP2 30%, IP3 25%.
TEST_F(MinimumCofinancingTest, TheFinalReportComparisonChecksTheConsuntivoCompanies) {
    const QString file = replyFile();
    const struct {
        const char* name;
        int ip2;
        bool respected;
    } cases[] = {{"a lower central minimum", 29, true}, {"an equal one", 30, true}, {"a higher one", 31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kl::textfile::writeAll(file, QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20) + "\r\n" +
                                                         percentRecord(kCorso, "IP2", 2, c.ip2) + "\r\n" +
                                                         percentRecord(kCorso, "IP3", 3, 25) + "\r\n"));
        EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 40) == EsitoPercentuali::Invariate, c.respected);
        EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 60) == EsitoPercentuali::Invariate, c.respected)
            << "the same percentages at 60";
    }
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 10 WHERE AzIpAddress = 'IP1' AND StatoAvanzamento = 40");
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 31 WHERE AzIpAddress = 'IP2'");
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 40), EsitoPercentuali::Variate)
        << "IP1's consuntivo row now falls short";
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 60), EsitoPercentuali::Invariate)
        << "the recognised stage is not the consuntivo";
}

TEST_F(MinimumCofinancingTest, AMalformedFileIsReportedAndLeavesTheWorkTableAsItWas) {
    const QString file = replyFile();
    kl::textfile::writeAll(file, QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20) + "\r\n"));
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 40), EsitoPercentuali::Variate)
        << "IP2 and IP3 are absent from the file";
    const QStringList before = rows("SELECT * FROM TempPercAzienda");
    ASSERT_EQ(before.size(), 1);
    const struct {
        const char* name;
        QString text;
        QString detail;
    } cases[] = {
        {"a field that does not convert", "#1001#,#IP1#,#1#,#0#,#20#\r\n#1001#,#IP2#,#due#,#0#,#30#\r\n", "(13 - "},
        {"a line that is no record", "#1001#,#IP1#,#1#,#0#,#20#\r\n1001,IP2,2,0,30\r\n", "("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kl::textfile::writeAll(file, c.text);
        window.servizi.attesa.clear();
        dialogs
            .expectMessageContaining(
                "ConfrontaPercentualiMinCofTx1 - ATTENZIONE: il file .txt con i dati delle "
                "Percentuali Minime di Cofinanziamento non è leggibile " +
                c.detail)
            .withIcon(kl::Icon::Critical);
        EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 40), EsitoPercentuali::FileVuoto);
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.endsWith("). Impossibile continuare."));
        EXPECT_EQ(window.servizi.attesa.last(), "nascondi");
        EXPECT_EQ(rows("SELECT * FROM TempPercAzienda"), before);
    }
}

TEST_F(MinimumCofinancingTest, VerificationCoversEveryActivityOfTheDossier) {
    sql(companyInsert(kCorsoAccorpato, "IP7", 7, 60, "5", "40"));
    const QString file = replyFile();
    const auto write = [&](int ip7) {
        kl::textfile::writeAll(file, QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20) + "\r\n" +
                                                         percentRecord(kCorso, "IP2", 2, 30) + "\r\n" +
                                                         percentRecord(kCorso, "IP3", 3, 10) + "\r\n" +
                                                         percentRecord(kCorsoAccorpato, "IP7", 7, ip7) + "\r\n"));
    };
    write(40);
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file), EsitoPercentuali::Invariate);
    EXPECT_EQ(window.prg.max, 5);
    EXPECT_EQ(window.prg.val, 5) << "one step per row, then per company, up to the maximum";
    EXPECT_EQ(window.didascalie, (QStringList{"Controllo dati in corso...", "Confronto dati in corso..."}));
    EXPECT_EQ(window.servizi.attesa.last(), "nascondi");
    write(41);
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file), EsitoPercentuali::Variate)
        << "another activity's company falls short";

    kl::textfile::writeAll(file, "");
    dialogs.expectMessage("ConfrontaPercentualiMinCofTx1 - " + kFileVuoto);
    EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file), EsitoPercentuali::FileVuoto);
    dialogs.verify();
    EXPECT_EQ(window.servizi.attesa.last(), "nascondi");
}

TEST_F(MinimumCofinancingTest, TheConsuntivoStageTestStandsAsItIs) {
    kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20) + "\r\n" +
                                                            percentRecord(kCorso, "IP2", 2, 31) + "\r\n" +
                                                            percentRecord(kCorso, "IP3", 3, 25) + "\r\n"));
    CaricaTempPercAzienda(replyFile());
    EXPECT_FALSE(VerificaPercMinCofAggiornate40());
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 31 WHERE AzIpAddress = 'IP2' AND StatoAvanzamento = 40");
    EXPECT_TRUE(VerificaPercMinCofAggiornate40());
    EXPECT_FALSE(VerificaPercMinCofAggiornate60());
}

// A line of the reply file for IP2 with field `campo` (1-based) holding
// `testo`; without `testo` the line stops before that field.
QString rigaIp2(int campo, const std::optional<QString>& testo) {
    QStringList campi{QString::number(kCorso), "IP2", "2", "0", "30"};
    if (testo)
        campi[campo - 1] = *testo;
    else
        campi = campi.mid(0, campo - 1);
    return "#" + campi.join("#,#") + "#";
}

// Each field of the reply file in the forms its reader refuses: whichever
// check reads the file refuses it as a whole, with one box naming the
// service and the field, and no table of the database changes.
TEST_F(MinimumCofinancingTest, AFieldItsReaderRefusesStopsEveryCheckAndChangesNothing) {
    const QString lungo(10000, QLatin1Char('7'));
    const QString nul = QStringLiteral("2") + QChar(0) + QStringLiteral("0");
    struct Caso {
        int campo;
        std::optional<QString> testo;  // none: the field is missing
    };
    QList<Caso> casi;
    for (int campo : {1, 3, 4})
        for (const QString& t : {QString(), lungo, QString("abc"), QString("-5"), QString("1234567890123456789"),
                                 QString("1e3"), QString("1.5"), QString("1,5"), QString("2147483648"), nul})
            casi << Caso{campo, t};
    for (const QString& t : {QString(), QString(21, QLatin1Char('A')), lungo, nul}) casi << Caso{2, t};
    for (const QString& t : {QString(), lungo, QString("abc"), QString("-5"), QString("150"), QString("101"),
                             QString("1e1"), QString("20.5"), QString("20,5"), QString("1234567890123456789"), nul})
        casi << Caso{5, t};
    casi << Caso{5, std::nullopt};
    const QString campi[] = {"IdAttivita", "AzIpAddress", "AzCodice", "AzCompSubCodice", "PercMinPrivato"};
    const QString file = replyFile();
    // A table of an earlier load stays as it was.
    kl::textfile::writeAll(file, QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20)) + "\r\n");
    ASSERT_EQ(CaricaTempPercAzienda(file), 1);
    const QString prima = immagineDueDatabase();
    for (const Caso& c : casi) {
        const QString riga = rigaIp2(c.campo, c.testo);
        SCOPED_TRACE(riga.left(60).toStdString());
        const QString righe = QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20)) + "\r\n" + riga + "\r\n";
        const QString nomina = "Il campo " + campi[c.campo - 1] + " del servizio CALCOLACOFINANZIAMENTO";

        kl::textfile::writeAll(file, righe);
        EXPECT_EQ(errorNumberOf([&] { CaricaTempPercAzienda(file); }), 13);

        dialogs
            .expectMessageContaining(
                "ConfrontaPercentualiMinCofTx1 - ATTENZIONE: il file .txt con i dati delle Percentuali Minime di "
                "Cofinanziamento non è leggibile (13 - " +
                nomina)
            .withIcon(kl::Icon::Critical);
        EXPECT_EQ(ConfrontaPercentualiMinCofTx1(window, file, 40), EsitoPercentuali::FileVuoto);
        dialogs.verify();

        replyWithFile({percentRecord(kCorso, "IP1", 1, 20), riga.toLatin1()});
        expectQuestion();
        dialogs
            .expectMessageContaining(
                "ATTENZIONE: il file .txt con i dati delle Percentuali Minime di Cofinanziamento non è leggibile (13 "
                "- " +
                nomina)
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(AggiornaPercentualiMinCof(window));
        dialogs.verify();
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

// The sound forms of each field are taken exactly as they are written.
TEST_F(MinimumCofinancingTest, TheSoundFormsOfEachFieldAreTakenExactly) {
    const QString file = replyFile();
    const QString ip20(20, QLatin1Char('Z'));
    kl::textfile::writeAll(file, "#1001#,#IP1#,#1#,#0#,#100#\r\n#1001#,#" + ip20 +
                                     "#,#2147483647#,#2147483647#,#0#\r\n#1001#,#IP3#,#0003#,# 7 #,#25.0#\r\n");
    EXPECT_EQ(CaricaTempPercAzienda(file), 3);
    EXPECT_EQ(rows("SELECT * FROM TempPercAzienda"),
              (QStringList{"1001|IP1|1|0|100", "1001|" + ip20 + "|2147483647|2147483647|0", "1001|IP3|3|7|25"}));
}

}  // namespace
