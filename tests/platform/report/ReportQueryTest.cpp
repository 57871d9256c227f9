#include "ReportTestSupport.h"

#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportDefinitionReader.h"
#include "platform/report/ReportQuery.h"

#include <QDate>
#include <QTemporaryDir>

#include <algorithm>

using namespace kl::report;

namespace {

// The sample report's select run on a small database: the formula's values
// reach the rows only as bound parameters.
class ReportQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = createQuoteDatabase(dir.filePath("TenutaDoc.mdb"));
        addQuote(*db, 2, "B", "Rossi", 20, QDate(2009, 3, 1), "P1");
        addQuote(*db, 1, "A", "O'Brien", 10.5, QDate(2009, 7, 15), "P1");
        addQuote(*db, 1, "B", QVariant(), 7, QVariant(), "");
        addQuote(*db, 2, "A", "x' or '1'='1", 1, QDate(2010, 1, 1), "P2");
        definition = readReportDefinition(sampleReportPath());
    }

    ReportRows run(const QString& formula) {
        const SelectionCondition condition = translateSelectionFormula(formula, definition.formulaTables);
        DatabaseReportSource source(db);
        return source.select(reportSelect(definition, condition), condition.values);
    }

    // "IdAttivita/Voce" of each row, in the order read.
    QStringList keys(const ReportRows& rows) {
        QStringList out;
        const int id = rows.columnIndex("IdAttivita");
        const int voce = rows.columnIndex("voce");
        for (const auto& r : rows.rows)
            out << QStringLiteral("%1/%2").arg(r[id].integerValue()).arg(r[voce].stringValue());
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<kl::Database> db;
    ReportDefinition definition;
};

TEST_F(ReportQueryTest, SelectsTheRowsOfTheFormulaInGroupOrder) {
    struct Case {
        const char* formula;
        QStringList keys;
    };
    const std::vector<Case> cases = {
        {"", {"1/A", "1/B", "2/A", "2/B"}},
        {"{QryRiepilogo.IdAttivita} = 1", {"1/A", "1/B"}},
        {"{QryQuote.IdAttivita} = 2 and {QryQuote.Voce} = 'b'", {"2/B"}},
        {"{QryRiepilogo.Descrizione} = 'O''Brien'", {"1/A"}},
        {"{QryRiepilogo.Descrizione} = 'x'' or ''1''=''1'", {"2/A"}},
        {"{QryRiepilogo.Descrizione} = 'nobody'' or ''1''=''1'", {}},
        {"isnull({QryRiepilogo.DataQuietanza})", {"1/B"}},
        {"{QryRiepilogo.IdAttivita} = 1 AND NOT IsNull({QryRiepilogo.DataQuietanza}) and "
         "{QryRiepilogo.PartnerCodFiscale} = 'P1'",
         {"1/A"}},
        {"{QryRiepilogo.PartnerCodFiscale} = ''", {"1/B"}},
        // A row without a value drops out of an inequality as well.
        {"{QryRiepilogo.Descrizione} <> 'Rossi'", {"1/A", "2/A"}},
        {"{QryRiepilogo.DataQuietanza} >= Date(2009, 7, 1) or {QryRiepilogo.Importo} > 15", {"1/A", "2/A", "2/B"}},
        {"{QryRiepilogo.Importo} in [7, 20]", {"1/B", "2/B"}},
        {"{QryRiepilogo.Importo} < 10.5", {"1/B", "2/A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(keys(run(QString::fromUtf8(c.formula))), c.keys);
    }
}

TEST_F(ReportQueryTest, ReadsEveryColumnOfTheSourceWithItsType) {
    const ReportRows rows = run("{QryRiepilogo.Voce} = 'A' and {QryRiepilogo.IdAttivita} = 1");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.columns,
              (QStringList{"IdAttivita", "Voce", "Descrizione", "Importo", "DataQuietanza", "PartnerCodFiscale"}));
    const auto& row = rows.rows.front();
    EXPECT_EQ(row[3].numberValue(), 10.5);
    EXPECT_TRUE(row[4].isDate());
    EXPECT_EQ(row[4].toDateTime().date(), QDate(2009, 7, 15));
}

TEST_F(ReportQueryTest, ColumnMissingFromTheSourceIsTheDatabasesError) {
    const int number = errorOf([&] { run("{QryRiepilogo.Nonesiste} = 1"); });
    EXPECT_NE(number, 0);
}

TEST_F(ReportQueryTest, FormulaReachesAColumnNamedTableAndField) {
    db->execute("CREATE TABLE Voci (Voce TEXT(1), Descrizione TEXT(50))", kl::FailOnError);
    db->execute("INSERT INTO Voci VALUES ('A', 'Aule')", kl::FailOnError);
    db->execute("INSERT INTO Voci VALUES ('B', 'Docenti')", kl::FailOnError);
    db->createQueryDef("QryDoppia",
                       "SELECT Quote.IdAttivita, Quote.Voce, Quote.Descrizione, Voci.Descrizione "
                       "FROM Quote INNER JOIN Voci ON Quote.Voce = Voci.Voce");
    definition = parseReportDefinition(
        R"(<report><data source="QryDoppia"/><group column="IdAttivita"/><sort column="Voce"/></report>)", "Doppia");
    EXPECT_EQ(keys(run("{QryDoppia.Voci.Descrizione} = 'Docenti' and {QryDoppia.Quote.Descrizione} = 'Rossi'")),
              QStringList{"2/B"});
}

}  // namespace
