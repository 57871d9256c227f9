#include "platform/base/AppError.h"
#include "support/ErrorNumber.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using kl::Variant;

namespace {

Variant dateTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return Variant(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC));
}

// Runs the conversions with an English default QLocale and the C library's
// numeric locale set to C, as on a machine that is not set up in Italian.
class NonItalianMachine : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        std::setlocale(LC_NUMERIC, "C");
    }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

}  // namespace

TEST_F(NonItalianMachine, ConversionsUseItalianSeparatorsAndNames) {
    EXPECT_EQ(kl::CStr(Variant(1234.5)), "1234,5");
    EXPECT_DOUBLE_EQ(kl::CDbl(Variant("1.234,5")), 1234.5);
    EXPECT_EQ(kl::Format(Variant(1234.5), "#,##0.00"), "1.234,50");
    EXPECT_EQ(kl::Format(dateTime(2026, 3, 2), "dddd d mmmm yyyy"), "lunedì 2 marzo 2026");
    EXPECT_EQ(kl::italian::locale().toString(1234.5, 'f', 2), "1.234,50");
    EXPECT_EQ(kl::italian::monthName(1, true), "gen");
    EXPECT_EQ(kl::italian::dayName(7), "domenica");
}

TEST(VbConvert, CStrWritesTheGeneralItalianForm) {
    struct Case {
        Variant value;
        const char* text;
    };
    const Case cases[] = {
        {Variant(1234.5), "1234,5"},
        {Variant(0.1 + 0.2), "0,3"},  // 15 significant digits hide binary noise
        {Variant(2.0 / 3.0), "0,666666666666667"},
        {Variant(-0.5), "-0,5"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(1e15), "1E+15"},
        {Variant(0.00001), "1E-05"},
        {Variant::fromSingle(0.1f), "0,1"},  // 7 digits for Single
        {Variant::fromCurrency(12.5), "12,5"},
        {Variant::fromCurrencyScaled(-9223372036854775807LL), "-922337203685477,5807"},  // all 19 digits
        {Variant::fromInteger(-32768), "-32768"},
        {Variant(true), "True"},
        {Variant(false), "False"},
        {Variant(), ""},
        {Variant("  testo "), "  testo "},
        {dateTime(2026, 3, 1), "01/03/2026"},
        {dateTime(2026, 3, 1, 9, 5, 7), "01/03/2026 09.05.07"},
        {Variant::fromDateSerial(0.5), "12.00.00"},  // a time alone
        {Variant::fromDateSerial(0.0), "00.00.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(kl::CStr(c.value), c.text) << c.value.debugString().toStdString();
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CStr(Variant::null()); }), kl::err::InvalidUseOfNull);
}

TEST(VbConvert, CDblReadsItalianNumberTexts) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.234,5", 1234.5}, {"1234,5", 1234.5}, {" 1.936.270 ", 1936270.0},  // a formatted lire total
        {"-0,5", -0.5},      {",5", 0.5},        {"1.5", 15.0},               // the point groups thousands
        {"+7", 7.0},         {"1E3", 1000.0},    {"1,5e-2", 0.015},
        {"&H10", 16.0},      {"&HFFFF", -1.0},   {"5,", 5.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(kl::CDbl(Variant(c.text)), c.value) << c.text;

    for (const char* bad : {"", " ", "abc", "12a", "1,2,3", "1 2", "--1", "1,5.3", ".5", "1E", "&Hxyz"}) {
        EXPECT_EQ(kl::test::errorNumberOf([bad] { kl::CDbl(Variant(bad)); }), kl::err::TypeMismatch) << bad;
    }
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CDbl(Variant("1E400")); }), kl::err::Overflow);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CDbl(Variant::null()); }), kl::err::InvalidUseOfNull);
    EXPECT_EQ(kl::CDbl(Variant()), 0.0);
    EXPECT_EQ(kl::CDbl(Variant(true)), -1.0);
    EXPECT_EQ(kl::CDbl(dateTime(1900, 1, 1, 12)), 2.5);
}

// Plain whole numbers are read by a shorter way than the others: they must
// come out as the general reading gives them, blanks, signs, leading zeros
// and the edge of fifteen digits included, and a sign alone is no number.
TEST(VbConvert, CDblReadsPlainWholeNumbersAsTheGeneralReading) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0", 0.0},
        {"007", 7.0},
        {" 42\t", 42.0},
        {"+300", 300.0},
        {"-17", -17.0},
        {"999999999999999", 999999999999999.0},
        {"-123456789012345", -123456789012345.0},
        {"1234567890123456", 1234567890123456.0},
        {"2147483648", 2147483648.0},
    };
    for (const Case& c : cases) EXPECT_EQ(kl::CDbl(Variant(c.text)), c.value) << c.text;
    const double minusZero = kl::CDbl(Variant("-0"));
    EXPECT_EQ(minusZero, 0.0);
    EXPECT_TRUE(std::signbit(minusZero));
    EXPECT_FALSE(std::signbit(kl::CDbl(Variant("+0"))));
    for (const char* bad : {"-", "+", " - ", "+-1", "1-", "12 3", "\t"}) {
        EXPECT_EQ(kl::test::errorNumberOf([bad] { kl::CDbl(Variant(bad)); }), kl::err::TypeMismatch) << bad;
    }
    EXPECT_EQ(kl::CLng(Variant("2147483647")), 2147483647);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CLng(Variant("2147483648")); }), kl::err::Overflow);
}

TEST(VbConvert, WholeNumberConversionsRoundHalfToEvenThenCheckTheRange) {
    EXPECT_EQ(kl::CInt(Variant(2.5)), 2);
    EXPECT_EQ(kl::CInt(Variant(3.5)), 4);
    EXPECT_EQ(kl::CInt(Variant(-2.5)), -2);
    EXPECT_EQ(kl::CInt(Variant(-3.5)), -4);
    EXPECT_EQ(kl::CInt(Variant(2.5001)), 3);
    EXPECT_EQ(kl::CInt(Variant("2,5")), 2);
    EXPECT_EQ(kl::CInt(Variant(-32768.5)), -32768);
    EXPECT_EQ(kl::CLng(Variant(2147483646.5)), 2147483646);
    EXPECT_EQ(kl::CLng(Variant("1.234")), 1234);
    EXPECT_EQ(kl::CByte(Variant(254.5)), 254);
    EXPECT_EQ(kl::CByte(Variant(-0.5)), 0);
    EXPECT_EQ(kl::CLng(Variant(true)), -1);
    EXPECT_EQ(kl::CLng(Variant(-2.5)), -2);

    const std::function<void()> overflows[] = {
        [] { kl::CInt(Variant(32767.5)); },  // rounds to 32768
        [] { kl::CInt(Variant(-32769.0)); }, [] { kl::CLng(Variant(2147483647.5)); }, [] { kl::CByte(Variant(255.5)); },
        [] { kl::CByte(Variant(-1.0)); },    [] { kl::CCur(Variant(1e15)); },         [] { kl::CSng(Variant(1e39)); },
    };
    for (const auto& call : overflows) EXPECT_EQ(kl::test::errorNumberOf(call), kl::err::Overflow);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CInt(Variant("due")); }), kl::err::TypeMismatch);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CLng(Variant::null()); }), kl::err::InvalidUseOfNull);
    EXPECT_DOUBLE_EQ(kl::CCur(Variant("1,23456")), 1.2346);
}

TEST(VbConvert, RoundHalfEvenWorksOnTheBinaryValueUnlikeFormat) {
    struct Case {
        double value;
        int decimals;
        double rounded;
        const char* formatted;  // Format with two decimals (or none) of the same value
    };
    const Case cases[] = {
        {2.5, 0, 2.0, "3"},
        {3.5, 0, 4.0, "4"},
        {-2.5, 0, -2.0, "-3"},
        {0.125, 2, 0.12, "0,13"},
        {0.375, 2, 0.38, "0,38"},
        {1.005, 2, 1.0, "1,01"},  // 1.005 is just below in binary
        {1234.5678, 2, 1234.57, "1234,57"},
        {2.675, 2, 2.68, "2,68"},
        {1234.565, 2, 1234.56, "1234,57"},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(kl::roundHalfEven(c.value, c.decimals), c.rounded) << c.value;
        EXPECT_EQ(kl::Format(Variant(c.value), c.decimals == 0 ? "0" : "0.00"), c.formatted) << c.value;
    }
    EXPECT_DOUBLE_EQ(kl::roundHalfEven(10.0 / 3.0, 4), 3.3333);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::roundHalfEven(1.5, -1); }), kl::err::InvalidProcedureCall);
}

TEST(VbConvert, CBoolReadsNumbersAndBooleanWords) {
    EXPECT_TRUE(kl::CBool(Variant("Vero")));
    EXPECT_FALSE(kl::CBool(Variant("falso")));
    EXPECT_TRUE(kl::CBool(Variant("True")));
    EXPECT_FALSE(kl::CBool(Variant("0")));
    EXPECT_TRUE(kl::CBool(Variant("0,5")));
    EXPECT_TRUE(kl::CBool(Variant(-1)));
    EXPECT_FALSE(kl::CBool(Variant()));
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CBool(Variant("forse")); }), kl::err::TypeMismatch);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CBool(Variant::null()); }), kl::err::InvalidUseOfNull);
}

TEST(VbConvert, CDateReadsDayFirstTexts) {
    struct Case {
        const char* text;
        Variant expected;
    };
    const Case cases[] = {
        {"01/03/2026", dateTime(2026, 3, 1)},
        {"1/3/26", dateTime(2026, 3, 1)},
        {"01/01/90", dateTime(1990, 1, 1)},  // two-digit years: 30-99 are 19xx
        {"31/12/29", dateTime(2029, 12, 31)},
        {"12/25/2003", dateTime(2003, 12, 25)},  // no month 25: read month first
        {"05-03-2019", dateTime(2019, 3, 5)},
        {"2019-03-05", dateTime(2019, 3, 5)},
        {" 01/03/2026 09.05.07 ", dateTime(2026, 3, 1, 9, 5, 7)},
        {"01/03/2026 9:05", dateTime(2026, 3, 1, 9, 5)},
        {"00.00.00", Variant::fromDateSerial(0.0)},
        {"18.00", Variant::fromDateSerial(0.75)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kl::CDate(Variant(c.text)), c.expected) << c.text;
        EXPECT_TRUE(kl::IsDate(Variant(c.text))) << c.text;
    }
    for (const char* bad : {"31/02/2026", "32/01/2026", "01/03", "1/2/3/4", "25.00", "abc", "", "40000"}) {
        EXPECT_EQ(kl::test::errorNumberOf([bad] { kl::CDate(Variant(bad)); }), kl::err::TypeMismatch) << bad;
        EXPECT_FALSE(kl::IsDate(Variant(bad))) << bad;
    }
    EXPECT_EQ(kl::CDate(Variant(40000)), dateTime(2009, 7, 6));
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::CDate(Variant(3e6)); }), kl::err::Overflow);
    EXPECT_TRUE(kl::IsDate(dateTime(2026, 3, 1)));
    EXPECT_FALSE(kl::IsDate(Variant(40000)));
}

TEST(VbConvert, IsNumericFollowsCDbl) {
    for (const Variant& yes :
         {Variant("1.234,5"), Variant(" 5 "), Variant("-1E3"), Variant(), Variant(true), Variant(3.5)}) {
        EXPECT_TRUE(kl::IsNumeric(yes)) << yes.debugString().toStdString();
    }
    for (const Variant& no :
         {Variant("12a"), Variant(""), Variant("1.234.5,6,7"), Variant::null(), dateTime(2026, 3, 1)}) {
        EXPECT_FALSE(kl::IsNumeric(no)) << no.debugString().toStdString();
    }
}

TEST(VbConvert, ValReadsTheLeadingNumberWithAPoint) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12,5", 12.0}, {" 1 2", 12.0},   {"&H10", 16.0},     {"&HFFFF", -1.0},      {"&h10000", 65536.0},
        {"&O17", 15.0}, {"&17", 15.0},    {"1.5", 1.5},       {"  -3.25abc", -3.25}, {"1e3", 1000.0},
        {"1d2", 100.0}, {"1e", 1.0},      {".5", 0.5},        {"abc", 0.0},          {"", 0.0},
        {"-", 0.0},     {"12.3.4", 12.3}, {"1.5e3", 1500.0},  {"&HFF", 255.0},       {"  -12,5", -12.0},
        {"+5", 5.0},    {"\t7\n8", 78.0}, {"1 000 000", 1e6},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(kl::Val(c.text), c.value) << c.text;
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::Val("1e400"); }), kl::err::Overflow);
    EXPECT_EQ(kl::test::errorNumberOf([] { kl::Val("&H123456789"); }), kl::err::Overflow);
}

TEST(VbConvert, IntFixAndNzKeepNullAndTheirTypes) {
    EXPECT_EQ(kl::Int(Variant(-2.5)), Variant(-3.0));
    EXPECT_EQ(kl::Fix(Variant(-2.5)), Variant(-2.0));
    EXPECT_EQ(kl::Int(Variant("2,7")), Variant(2.0));
    EXPECT_EQ(kl::Int(Variant::fromCurrency(-1.5)), Variant::fromCurrency(-2.0));
    EXPECT_EQ(kl::Fix(dateTime(2026, 3, 1, 18)), dateTime(2026, 3, 1));
    EXPECT_TRUE(kl::Int(Variant::null()).isNull());
    EXPECT_EQ(kl::Nz(Variant::null()), Variant(""));
    EXPECT_EQ(kl::Nz(Variant::null(), Variant(0)), Variant(0));
    EXPECT_EQ(kl::Nz(Variant(5), Variant(0)), Variant(5));
}
