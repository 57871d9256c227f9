#include "ReportTestSupport.h"

#include "platform/report/ReportErrors.h"
#include "platform/report/SelectionFormula.h"

#include <QDate>

using kl::Variant;
using kl::report::translateSelectionFormula;

namespace {

struct Translated {
    const char* formula;
    const char* sql;
    QList<Variant> values;
};

QList<Variant> valuesOf(const kl::report::SelectionCondition& c) {
    QList<Variant> out;
    for (const auto& [name, value] : c.values) out << value;
    return out;
}

const QStringList tables{"QryRiepilogo", "T"};

TEST(SelectionFormula, TranslatesToConditionWithBoundValues) {
    const std::vector<Translated> cases = {
        {"", "", {}},
        {"   ", "", {}},
        {"{QryRiepilogo.IdAttivita} = 12 and {QryRiepilogo.AnnoSolare} = 2009",
         "([IdAttivita] = [SelFormula1] AND [AnnoSolare] = [SelFormula2])",
         {Variant(12), Variant(2009)}},
        {"{QryRiepilogo.IdAttivita} = 123456 AND NOT IsNull({QryRiepilogo.DataQuietanza}) and "
         "{QryRiepilogo.PartnerCodFiscale} = 'RSSMRA70A01H501U'",
         "(([IdAttivita] = [SelFormula1] AND (NOT [DataQuietanza] IS NULL)) AND [PartnerCodFiscale] = [SelFormula2])",
         {Variant(123456), Variant("RSSMRA70A01H501U")}},
        // An empty partner code compares with an empty text.
        {"{QryRiepilogo.PartnerCodFiscale} = ''", "[PartnerCodFiscale] = [SelFormula1]", {Variant("")}},
        // A quote written twice inside a text is one quote of the value.
        {"{T.Nome} = 'O''Brien'", "[Nome] = [SelFormula1]", {Variant("O'Brien")}},
        {"{T.Nome} = \"say \"\"hi\"\"\"", "[Nome] = [SelFormula1]", {Variant("say \"hi\"")}},
        {"{T.Nome} = \"it's\"", "[Nome] = [SelFormula1]", {Variant("it's")}},
        // What would end the literal and add a condition stays inside the value.
        {"{T.Nome} = 'x'' or ''1''=''1'", "[Nome] = [SelFormula1]", {Variant("x' or '1'='1")}},
        {"{T.Nome} = 'a]; DELETE * FROM T'", "[Nome] = [SelFormula1]", {Variant("a]; DELETE * FROM T")}},
        // not binds tighter than and, and tighter than or.
        {"{T.A} = 1 or {T.B} = 2 and {T.C} = 3",
         "([A] = [SelFormula1] OR ([B] = [SelFormula2] AND [C] = [SelFormula3]))",
         {Variant(1), Variant(2), Variant(3)}},
        {"not {T.A} = 1 and {T.B} <> 2",
         "((NOT [A] = [SelFormula1]) AND [B] <> [SelFormula2])",
         {Variant(1), Variant(2)}},
        {"({T.A} >= -3.5 Or {T.A} < 2) AND {T.B} <= 4 and {T.C} > 0",
         "((([A] >= [SelFormula1] OR [A] < [SelFormula2]) AND [B] <= [SelFormula3]) AND [C] > [SelFormula4])",
         {Variant(-3.5), Variant(2), Variant(4), Variant(0)}},
        {"{T.A} in [1, 2, 'x']",
         "[A] IN ([SelFormula1], [SelFormula2], [SelFormula3])",
         {Variant(1), Variant(2), Variant("x")}},
        {"{T.D} >= Date(2009, 12, 31)", "[D] >= [SelFormula1]", {Variant(QDate(2009, 12, 31))}},
        {"ISNULL ( { T.D } )", "[D] IS NULL", {}},
        {"{T.A} = {T.B}", "[A] = [B]", {}},
        // Table names ignore letter case; a column named Table.Field keeps its name.
        {"{qryriepilogo.SottoVociSpesa.Descrizione} = 'x'",
         "[SottoVociSpesa.Descrizione] = [SelFormula1]",
         {Variant("x")}},
        {"{T.A} = 2.5", "[A] = [SelFormula1]", {Variant(2.5)}},
        {"{T.A} = 3000000000", "[A] = [SelFormula1]", {Variant(qint64(3000000000))}},
    };
    for (const Translated& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto result = translateSelectionFormula(QString::fromUtf8(c.formula), tables);
        EXPECT_EQ(result.sql, QString::fromUtf8(c.sql));
        const QList<Variant> values = valuesOf(result);
        ASSERT_EQ(values.size(), c.values.size());
        for (int i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i].type(), c.values[i].type()) << "value " << i;
            EXPECT_EQ(values[i].stringValue(), c.values[i].stringValue()) << "value " << i;
            EXPECT_EQ(values[i].numberValue(), c.values[i].numberValue()) << "value " << i;
            EXPECT_EQ(result.values[i].first, QStringLiteral("SelFormula%1").arg(i + 1));
        }
    }
}

TEST(SelectionFormula, FormulaTextIsOneLiteralWhateverTheValue) {
    for (const QString& value : {QString(), QStringLiteral("2009/1234"), QStringLiteral("O'Brien"),
                                 QStringLiteral("x' or '1'='1"), QStringLiteral("''"), QStringLiteral("a\"b")}) {
        SCOPED_TRACE(value.toStdString());
        const auto result = translateSelectionFormula("{T.Nome} = " + kl::report::formulaText(value), tables);
        EXPECT_EQ(result.sql, "[Nome] = [SelFormula1]");
        ASSERT_EQ(result.values.size(), 1);
        EXPECT_EQ(result.values[0].second.stringValue(), value);
    }
    EXPECT_EQ(kl::report::formulaText("O'Brien"), "'O''Brien'");
}

TEST(SelectionFormula, RefusesWhatItCannotTranslate) {
    const char* refused[] = {
        "{T.A} = 1 and",
        "{T.A} == 1",
        "{T.A} = 1 {T.B} = 2",
        "{T.A} like 'x*'",
        "{T.A} startswith 'x'",
        "{T.A} = x",
        "{T.A} = 1; DROP TABLE T",
        "{Altra.A} = 1",
        "{TA} = 1",
        "{T.} = 1",
        "{T.[A]} = 1",
        "{T.A!B} = 1",
        "{T.`A`} = 1",
        "{T.A\tB} = 1",
        "{T.A = 1",
        "{T.A} = 'open",
        "{T.A} = Date(2009, 2, 30)",
        "{T.A} = Date(2009, 2)",
        "isnull(5)",
        "{T.A} in []",
        "{T.A} in [1, 2",
        "{T.A} = - 'x'",
        "({T.A} = 1",
        "{T.A}",
        "{T.A} = 1 & 2",
    };
    for (const char* formula : refused) {
        SCOPED_TRACE(formula);
        try {
            translateSelectionFormula(QString::fromUtf8(formula), tables);
            ADD_FAILURE() << "translated";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::report::err::FormulaError);
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(formula))) << e.description().toStdString();
        }
    }
}

// Nesting is bounded: a formula of thousands of brackets or "not"s is a
// formula error, not a stack overflow; up to 100 levels translate.
TEST(SelectionFormula, DeepNestingIsAFormulaError) {
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + QStringLiteral("{T.A} = 1") + close.repeated(depth);
    };
    const QString refused[] = {
        nested(8500, "(", ")"),   nested(8500, "(", ""),    nested(101, "(", ")"),
        nested(8500, "not ", ""), nested(60, "not (", ")"),
    };
    for (const QString& formula : refused) {
        SCOPED_TRACE(formula.left(40).toStdString());
        try {
            translateSelectionFormula(formula, tables);
            ADD_FAILURE() << "translated";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::report::err::FormulaError);
            EXPECT_TRUE(e.description().contains(QStringLiteral("annidata troppo in profondità")))
                << e.description().left(200).toStdString();
        }
    }
    EXPECT_EQ(translateSelectionFormula(nested(100, "(", ")"), tables).sql, QStringLiteral("[A] = [SelFormula1]"));
    EXPECT_EQ(translateSelectionFormula(nested(2, "not ", ""), tables).sql,
              QStringLiteral("(NOT (NOT [A] = [SelFormula1]))"));
}

}  // namespace
