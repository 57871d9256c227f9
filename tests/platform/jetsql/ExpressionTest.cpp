// Expressions of the dialect, translated and evaluated by SQLite with the
// registered functions: the result is what the engine gives.

#include "JetDb.h"

#include "platform/base/AppError.h"
#include "platform/base/Clock.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* expression;
    const char* expected;
};

void expectValues(const std::vector<Case>& cases) {
    JetDb db;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const auto rows = db.rows(QString("SELECT %1").arg(c.expression));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][0].toStdString(), std::string(c.expected));
    }
}

int errorOf(JetDb& db, const QString& jetSql) {
    try {
        db.rows(jetSql);
    } catch (const kl::AppError& e) {
        return e.number();
    }
    return 0;
}

TEST(JetExpression, ConcatenationAndNull) {
    expectValues({
        {"\"a\" & Null", "a"},
        {"Null & \"a\"", "a"},
        {"Null & Null", "Null"},
        {"\"a\" + Null", "Null"},
        {"\"a\" + \"b\"", "ab"},
        {"\"1\" + 2", "3"},
        {"12 & \"-\" & 3", "12-3"},
        {"1.5 & \"\"", "1,5"},
        {"'It''s' & \" \"\"ok\"\"\"", "It's \"ok\""},
        {"#12/31/2009# & \"\"", "31/12/2009"},
    });
}

TEST(JetExpression, LiteralsAndBooleans) {
    expectValues({
        {"#12/31/2009#", "40178"},
        {"#2009-12-31#", "40178"},
        {"#31/12/2009#", "40178"},
        {"#01/04/2012#", "40912"},
        {"#12/31/2009 18:00#", "40178.75"},
        {"#6:00 PM#", "0.75"},
        {"True", "-1"},
        {"False", "0"},
        {"Not True", "0"},
        {"Not False", "-1"},
        {"1 < 2", "-1"},
        {"(1 < 2) And (2 < 1)", "0"},
        {"(1 < 2) Or (2 < 1)", "-1"},
        {"(1 < 2) Xor (2 > 1)", "0"},
        {"&H1F", "31"},
        {".5", "0.5"},
    });
}

TEST(JetExpression, Arithmetic) {
    expectValues({
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"10 - 2 - 3", "5"},
        {"5 / 2", "2.5"},
        {"5 \\ 2", "2"},
        {"-7 \\ 2", "-3"},
        {"5 Mod 3", "2"},
        {"-7 Mod 3", "-1"},
        {"7.5 Mod 2", "0"},
        {"2 ^ 10", "1024"},
        {"-2 ^ 2", "-4"},
        {"2 ^ -1", "0.5"},
        {"1 + Null", "Null"},
        {"#12/31/2009# + 1", "40179"},
    });
}

TEST(JetExpression, ComparisonsIgnoreCase) {
    expectValues({
        {"\"abc\" = \"ABC\"", "-1"},
        {"\"a\" <> \"A\"", "0"},
        {"\"abc\" < \"ABD\"", "-1"},
        {"\"é\" = \"É\"", "-1"},
        {"\"e\" = \"é\"", "0"},
        {"3 Between 1 And 5", "-1"},
        {"3 Not Between 4 And 5", "-1"},
        {"\"b\" Between \"A\" And \"C\"", "-1"},
        {"2 In (1, 2, 3)", "-1"},
        {"\"B\" In (\"a\", \"b\")", "-1"},
        {"4 Not In (1, 2)", "-1"},
        {"Null Is Null", "-1"},
        {"1 Is Not Null", "-1"},
        {"Null = Null", "Null"},
    });
}

TEST(JetExpression, LikeWithTheEngineWildcards) {
    expectValues({
        {"\"Hello\" Like \"h*O\"", "-1"},
        {"\"Hello\" Like \"h?llo\"", "-1"},
        {"\"Hello\" Like \"h?lo\"", "0"},
        {"\"a1\" Like \"a#\"", "-1"},
        {"\"ab\" Like \"a#\"", "0"},
        {"\"b\" Like \"[a-c]\"", "-1"},
        {"\"d\" Like \"[!a-c]\"", "-1"},
        {"\"a*b\" Like \"a[*]b\"", "-1"},
        {"\"axxb\" Like \"a[*]b\"", "0"},
        {"\"abc\" Not Like \"x*\"", "-1"},
        {"\"ROSSI MARIO\" Like \"rossi*\"", "-1"},
        {"\"Città\" Like \"CITTÀ\"", "-1"},
        {"\"50%\" Like \"50%\"", "-1"},
        {"\"500\" Like \"50%\"", "0"},
        {"Null Like \"a\"", "Null"},
        {"\"x\" Like \"*\"", "-1"},
        {"\"\" Like \"*\"", "-1"},
    });
}

TEST(JetExpression, ConditionalFunctions) {
    expectValues({
        {"IIf(1 > 2, \"yes\", \"no\")", "no"},
        {"IIf(Null, 1, 2)", "2"},
        {"IIf(\"a\" = \"A\", 1, 2)", "1"},
        {"Nz(Null, 5)", "5"},
        {"Nz(Null)", ""},
        {"Nz(3, 5)", "3"},
        {"IsNull(Null)", "-1"},
        {"IsNull(0)", "0"},
    });
}

TEST(JetExpression, ConversionFunctionsFollowTheValueRules) {
    expectValues({
        {"Format(1234.5, \"#,##0.00\")", "1.234,50"},
        {"Format(1234.5, \"###0.00\")", "1234,50"},
        {"Format(#12/31/2009#, \"dd/mm/yyyy\")", "31/12/2009"},
        {"Format(Null, \"0\")", "Null"},
        {"Val(\"12.5abc\")", "12.5"},
        {"CStr(2.5)", "2,5"},
        {"CStr(#12/31/2009#)", "31/12/2009"},
        {"CLng(2.5)", "2"},
        {"CLng(3.5)", "4"},
        {"CInt(\"7\")", "7"},
        {"CDbl(\"1.234,5\")", "1234.5"},
        {"CCur(1.23456)", "1.2346"},
        {"CBool(5)", "-1"},
        {"CDate(\"31/12/2009\")", "40178"},
        {"Str(5)", " 5"},
        {"Str(-0.5)", "-.5"},
    });
}

TEST(JetExpression, NumberFunctions) {
    expectValues({
        {"Int(-2.5)", "-3"},
        {"Fix(-2.5)", "-2"},
        {"Int(Null)", "Null"},
        {"Abs(-3)", "3"},
        {"Sgn(-3.5)", "-1"},
        {"Round(2.5)", "2"},
        {"Round(3.5)", "4"},
        {"Round(0.125, 2)", "0.12"},
    });
}

TEST(JetExpression, TextFunctions) {
    expectValues({
        {"Left(\"abcdef\", 3)", "abc"},
        {"Right(\"abcdef\", 2)", "ef"},
        {"Mid(\"abcdef\", 2, 3)", "bcd"},
        {"Mid$(\"abcdef\", 4)", "def"},
        {"Mid(\"abc\", 5)", ""},
        {"Len(\"abc\")", "3"},
        {"Len(Null)", "Null"},
        {"Left(Null, 2)", "Null"},
        {"Trim(\"  a b  \")", "a b"},
        {"LTrim(\"  a \")", "a "},
        {"RTrim(\"  a \")", "  a"},
        {"UCase(\"àb\")", "ÀB"},
        {"LCase(\"AB\")", "ab"},
        {"InStr(\"abcabc\", \"C\")", "3"},
        {"InStr(4, \"abcabc\", \"c\")", "6"},
        {"InStr(\"abc\", \"z\")", "0"},
        {"InStr(Null, \"z\")", "Null"},
        {"Space(3)", "   "},
    });
}

TEST(JetExpression, DateFunctions) {
    expectValues({
        {"Year(#12/31/2009#)", "2009"},
        {"Month(#12/31/2009#)", "12"},
        {"Day(#12/31/2009#)", "31"},
        {"Hour(#12/31/2009 18:30#)", "18"},
        {"Minute(#12/31/2009 18:30#)", "30"},
        {"Year(\"04/01/2012\")", "2012"},
        {"Month(\"04/01/2012\")", "1"},
        {"DateSerial(2012, 13, 1)", "41275"},
        {"DateSerial(2012, 3, 0)", "40968"},
        {"DateSerial(12, 1, 1)", "40909"},
        {"Year(Null)", "Null"},
    });
}

TEST(JetExpression, DateAndNowReadTheProgramClock) {
    kl::ManualClock clock(QDateTime(QDate(2012, 1, 4), QTime(18, 0)));
    kl::ScopedClock scoped(clock);
    expectValues({
        {"Date()", "40912"},
        {"Now()", "40912.75"},
        {"Time()", "0.75"},
        {"Year(Date())", "2012"},
        {"Format(Date(), \"dd/mm/yyyy\")", "04/01/2012"},
    });
}

TEST(JetExpression, RuntimeErrorsCarryTheirNumbers) {
    JetDb db;
    EXPECT_EQ(errorOf(db, "SELECT CLng(3000000000)"), 6);
    EXPECT_EQ(errorOf(db, "SELECT 1 / 0"), 11);
    EXPECT_EQ(errorOf(db, "SELECT 5 Mod 0"), 11);
    EXPECT_EQ(errorOf(db, "SELECT CLng(Null)"), 94);
    EXPECT_EQ(errorOf(db, "SELECT CInt(\"abc\")"), 13);
    EXPECT_EQ(errorOf(db, "SELECT Left(\"abc\", -1)"), 5);
}

TEST(JetExpression, ParametersAreNumberedInDeclarationOrder) {
    JetDb db;
    const auto t = db.translate("PARAMETERS [Da data] DateTime, Quanti Long; SELECT [Da data] + Quanti, Quanti");
    EXPECT_EQ(t.parameters, QStringList({"Da data", "Quanti"}));
    const auto rows =
        db.rows("PARAMETERS [Da data] DateTime, Quanti Long; SELECT [Da data] + Quanti, Quanti", {40000, 2});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], QStringList({"40002", "2"}));
}

}  // namespace
