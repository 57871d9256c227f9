#include "maintenance/closing/LocalLoaders.h"

#include "ClosingFixture.h"
#include "core/Globals.h"
#include "maintenance/closing/ClosingFiles.h"
#include "platform/db/Database.h"

#include <QDate>

#include <optional>
#include <utility>
#include <limits>

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kIntervento;

QString attivita(int id, const QString& euro, const QString& prefisso = "011", const QString& numero = "55") {
    return recordScarico({{2, QString::number(id)},
                          {11, "7"},
                          {12, "5"},
                          {13, euro},
                          {16, "L219"},
                          {17, "10100"},
                          {18, "Via Roma 1"},
                          {19, prefisso},
                          {20, numero},
                          {23, "2010"}});
}

QString spesa(int id, const QString& ore, const QString& valore) {
    return recordScarico({{2, QString::number(id)}, {4, "1"}, {5, "2"}, {6, ore}, {7, valore}, {12, "2010"}});
}

class PanelSpy : public AttesaScarico {
public:
    void mostra(const QString& didascalia) override { eventi << "mostra " + didascalia; }
    void nascondi() override { eventi << "nascondi"; }
    QStringList eventi;
};

class LocalLoadersTest : public ClosingFixture {
protected:
    QStringList periodo99(const QString& select) { return rows(select + " WHERE Quadrimestre = 99 ORDER BY 1"); }
    PanelSpy pannello;
};

TEST_F(LocalLoadersTest, ActivitiesExpensesAndOfficeOfPeriod99) {
    writeFile("PROVVI_ATTIVITA.txt",
              {attivita(kCorso, "1.00"), attivita(9999, "5.00"), attivita(kIntervento, "0.50", "", "123")});
    ASSERT_TRUE(CaricaAttivitaDPS("PROVVI_ATTIVITA.txt", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", &pannello));
    EXPECT_EQ(periodo99("SELECT IdAttivita, AnnoSolare, Allievi_Maschi, Allievi_Femmine, Euro, Importo FROM "
                        "Spese_Sostenute"),
              QStringList({"1001|2010|7|5|1|1936", "1003|2010|7|5|0,5|968"}))
        << "an activity absent from Corsi is skipped; half a lira goes to the even lira";
    EXPECT_EQ(periodo99("SELECT IdAttivita, CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, TelSedeGiust FROM "
                        "Spese_Sostenute_SEDEGIUST"),
              QStringList({"1001|L219|10100|Via Roma 1|01155", "1003|L219|10100|Via Roma 1|123"}));
    EXPECT_EQ(pannello.eventi, QStringList({"mostra Controllo dati in corso...", "nascondi"}));
}

TEST_F(LocalLoadersTest, CompaniesWithEmptyFieldsAndSpendingItems) {
    writeFile("PROVVI_AZIENDA.txt",
              {recordScarico({{2, "9999"}, {3, "2010"}, {5, "10.0.0.1"}, {6, "77"}, {7, "1"}, {11, ""}}),
               recordScarico({{2, QString::number(kCorso)},
                              {3, "2010"},
                              {5, "10.0.0.1"},
                              {6, "78"},
                              {7, "1"},
                              {8, "3"},
                              {9, "100.25"},
                              {10, "20.5"},
                              {11, "120.75"}})});
    ASSERT_TRUE(CaricaAziendaDPS("PROVVI_AZIENDA.txt", "AziendeCorsiDichiarazioni"));
    EXPECT_EQ(periodo99("SELECT IdAttivita, AzCodice, NumAllievi, ContribPubblico, ContribPrivato, CostoTotale "
                        "FROM AziendeCorsiDichiarazioni"),
              QStringList({"1001|78|3|100,25|20,5|120,75", "9999|77|0|<null>|<null>|<null>"}));

    writeFile("PROVVI_SPESA.txt", {spesa(kCorso, "12.5", "1500.75"), spesa(9999, "1", "1")});
    ASSERT_TRUE(CaricaSpesaDPS("PROVVI_SPESA.txt", "Val_Att_e_Ore"));
    EXPECT_EQ(periodo99("SELECT IdAttivita, AnnoSolare, Cod_Gruppo, Cod_Spesa, Ore, Val_Att FROM Val_Att_e_Ore"),
              QStringList({"1001|2010|1|2|12,5|1500,75"}))
        << "a point is the decimal separator, never a thousands one";
}

TEST_F(LocalLoadersTest, EmptyFilesLoadNothingAndFailuresLeaveNoRow) {
    writeFile("PROVVI_ATTIVITA.txt", {});
    EXPECT_TRUE(CaricaAttivitaDPS("PROVVI_ATTIVITA.txt", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", &pannello));
    EXPECT_TRUE(pannello.eventi.isEmpty()) << "the panel is not touched for an empty file";

    const auto conta = [&] {
        return number("SELECT Count(*) FROM Spese_Sostenute WHERE Quadrimestre = 99") +
               number("SELECT Count(*) FROM Val_Att_e_Ore WHERE Quadrimestre = 99");
    };
    const int prima = conta();
    writeFile("PROVVI_ATTIVITA.txt", {attivita(kCorso, "1.00"), attivita(kIntervento, "uno")});
    EXPECT_FALSE(CaricaAttivitaDPS("PROVVI_ATTIVITA.txt", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST"));
    writeFile("PROVVI_SPESA.txt", {spesa(kCorso, "1", "1"), ""});
    EXPECT_FALSE(CaricaSpesaDPS("PROVVI_SPESA.txt", "Val_Att_e_Ore")) << "a blank line has no activity number";
    EXPECT_FALSE(CaricaSpesaDPS("PROVVI_MANCANTE.txt", "Val_Att_e_Ore"));
    EXPECT_EQ(conta(), prima) << "the rows saved before the failure are undone";
}

TEST_F(LocalLoadersTest, ASpendingFileOfFortyThousandLinesLoads) {
    g_dbKL5500->execute("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99", kl::FailOnError);
    QStringList righe;
    // Past the 32,767 lines of a 16-bit counter: every line but the first
    // names an activity that is not in Corsi.
    righe << spesa(kCorso, "1", "2");
    for (int i = 1; i < 40000; ++i) righe << spesa(100000 + i, "1", "2");
    writeFile("PROVVI_SPESA.txt", righe);
    ASSERT_TRUE(CaricaSpesaDPS("PROVVI_SPESA.txt", "Val_Att_e_Ore"));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE Quadrimestre = 99"), 1);
}

}  // namespace

namespace {

TEST(ClosingFilesTest, AmountsDatesAndLireOfTheDownloadedFiles) {
    // 50.00 x 1936.27 = 96813.5 and 150.00 x 1936.27 = 290440.5: a half goes
    // to the even lira, up once and down once.
    EXPECT_EQ(LireDaEuroScaricato("50.00"), 96814);
    EXPECT_EQ(LireDaEuroScaricato("150.00"), 290440);
    EXPECT_EQ(LireDaEuroScaricato("1.00"), 1936);
    EXPECT_EQ(EuroScaricato("1500.5"), 1500.5) << "a point is the decimal separator";
    EXPECT_EQ(errorNumberOf([] { EuroScaricato(""); }), 13);
    EXPECT_EQ(DataScaricata("1/4/2009"), QDate(2009, 4, 1));
    EXPECT_EQ(errorNumberOf([] { DataScaricata("31/02/2009"); }), 13);
    EXPECT_EQ(errorNumberOf([] { InteroScaricato("12a"); }), 13);
}

// A whole number of the files, which every loader's key, code and activity
// fields are read by: digits with an optional sign, nothing else anywhere,
// so that no text is stored as a number it does not show.
TEST(ClosingFilesTest, AWholeNumberOfTheFilesIsItsDigitsAndNothingElse) {
    const QList<std::pair<QString, std::optional<qint32>>> casi = {
        {"12", 12},
        {" 12 ", 12},
        {"0012", 12},
        {"-3", -3},
        {"+7", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.001", std::nullopt},
        {"1,001", std::nullopt},
        {"1e3", std::nullopt},
        {"99999999999", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"+2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"00000000000000000000012", 12},
        {"-0", 0},
        {QString("1") + QChar(0) + "99", std::nullopt},
        {QString("1") + QChar(0), std::nullopt},
    };
    for (const auto& caso : casi) {
        const QString& testo = caso.first;
        const std::optional<qint32>& atteso = caso.second;
        SCOPED_TRACE(testo.toStdString());
        EXPECT_EQ(InteroScaricatoSeIntero(testo), atteso);
        if (atteso)
            EXPECT_EQ(InteroScaricato(testo), *atteso);
        else
            EXPECT_EQ(errorNumberOf([&] { InteroScaricato(testo); }), 13);
    }
}

// A date of the files reads as the general parser of "d/M/yyyy" reads it,
// and a text it refuses is 13: every day and month of one and two digits
// (zero and out of range included), years at the ends of the range, and
// texts of other shapes.
TEST(ClosingFilesTest, ADownloadedDateReadsAsTheDateParserReadsIt) {
    QStringList testi;
    for (const char* anno : {"0000", "0001", "1900", "2000", "2009", "2024", "9999"})
        for (int mese = 0; mese <= 13; ++mese)
            for (int giorno = 0; giorno <= 32; ++giorno) {
                testi << QStringLiteral("%1/%2/%3").arg(giorno).arg(mese).arg(QLatin1String(anno));
                testi << QStringLiteral("%1/%2/%3")
                             .arg(giorno, 2, 10, QLatin1Char('0'))
                             .arg(mese, 2, 10, QLatin1Char('0'))
                             .arg(QLatin1String(anno));
            }
    testi << ""
          << "/"
          << "//"
          << "1/1/"
          << "1/1/20"
          << "1/1/20090"
          << "001/1/2009"
          << "1/001/2009"
          << "1-1-2009"
          << " 1/1/2009 "
          << "1 /1/2009"
          << "1/ 1/2009"
          << "+1/1/2009"
          << "1/1/-2009"
          << "a/1/2009"
          << "29/2/2024"
          << "29/2/2023"
          << "31/4/2009"
          << "\u0661/1/2009"
          << "1/1/2009x"
          << "12/12/2012/";
    for (const QString& testo : testi) {
        SCOPED_TRACE(testo.toStdString());
        const QDate atteso = QDate::fromString(testo.trimmed(), QStringLiteral("d/M/yyyy"));
        if (atteso.isValid())
            EXPECT_EQ(DataScaricata(testo), atteso);
        else
            EXPECT_EQ(errorNumberOf([&] { DataScaricata(testo); }), 13);
    }
}

}  // namespace
