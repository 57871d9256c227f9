#include "platform/base/AppError.h"
#include "support/ErrorNumber.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using kl::Variant;

namespace {

struct Case {
    Variant value;
    const char* pattern;
    const char* text;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(kl::Format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.text)
            << c.value.debugString().toStdString() << " with \"" << c.pattern << "\"";
    }
}

Variant when(int h = 9, int mi = 5, int s = 7) {
    return Variant(QDateTime(QDate(2026, 3, 2), QTime(h, mi, s), Qt::UTC));  // a Monday
}

}  // namespace

TEST(VbFormat, NumberPatternsOfTheProgram) {
    expectAll({
        {Variant(1234.5), "###,###,###,##0", "1.235"},
        {Variant(1234567.891), "###,###,##0.00", "1.234.567,89"},
        {Variant(123456789012.345), "###,###,###,##0.00", "123.456.789.012,35"},
        {Variant(0.0), "###,###,##0.00", "0,00"},
        {Variant(0.5), "#,###.00", ",50"},  // no mandatory integer digit
        {Variant(0.0), "#,###.00", ",00"},
        {Variant(1234.5), "#,###.00", "1.234,50"},
        {Variant(1234.5), "#,##0.00", "1.234,50"},
        {Variant(-1234.5), "#,##0.00", "-1.234,50"},
        {Variant(999.995), "#,##0.00", "1.000,00"},  // the carry reaches the grouping
        {Variant(1234.5), "0.00", "1234,50"},
        {Variant(12345.678), "########0.00", "12345,68"},
        {Variant(5), "00", "05"},
        {Variant(123), "000000", "000123"},
        {Variant(1234567), "000000", "1234567"},  // digits beyond the pattern are kept
        {Variant(0.12345), "##0.0000", "0,1235"},
        {Variant(1.5), "###,###,##0.00#", "1,50"},  // a third decimal only when not zero
        {Variant(1.125), "###,###,##0.00#", "1,125"},
        {Variant(1.1254), "###,###,##0.00#", "1,125"},
        {Variant(1936270), "##,###,###,##0 ", "1.936.270 "},  // trailing blank kept
        {Variant(0.4), "##,###,###,##0 ", "0 "},
        {Variant(1.0), "#.##", "1,"},  // the point stays without decimals
        {Variant(0.125), "0.00%", "12,50%"},
        {Variant(7), "#0#", "07"},
        {Variant(999999.995), "###,###,##0.00", "1.000.000,00"},  // the carry adds a group
        {Variant(123456789012.34), "###,###,###,##0.00", "123.456.789.012,34"},
        {Variant(1e-20), "0.00", "0,00"},
        {Variant(0.005), "0.00", "0,01"},
        {Variant(1234.5), ".00", "1234,50"},  // no integer placeholder: the digits go before the point
    });
}

TEST(VbFormat, FormatRoundsTheDigitsTheValueHolds) {
    expectAll({
        // A Single rounds from its 7 significant digits, as CStr shows it.
        {Variant::fromSingle(2.675f), "0.00", "2,68"},
        {Variant::fromSingle(1234.565f), "#,##0.00", "1.234,57"},
        {Variant::fromSingle(0.1f), "0.0000000000", "0,1000000000"},
        {Variant::fromSingle(0.1f), "General Number", "0,1"},
        // A Currency rounds from all its digits, beyond the 15 of a Double.
        {Variant::fromCurrencyScaled(123456789012345675LL), "#,##0.000", "12.345.678.901.234,568"},
        {Variant::fromCurrencyScaled(-123456789012345675LL), "0.00", "-12345678901234,57"},
        {Variant::fromCurrency(2.675), "0.00", "2,68"},
    });
}

TEST(VbFormat, FormatRoundsHalfAwayFromZero) {
    expectAll({
        {Variant(2.5), "0", "3"},
        {Variant(3.5), "0", "4"},
        {Variant(-2.5), "0", "-3"},
        {Variant(0.125), "0.00", "0,13"},
        {Variant(1.005), "0.00", "1,01"},  // from the 15-digit decimal form, not the binary value
        {Variant(2.675), "#,##0.00", "2,68"},
        {Variant(1936.27 * 10), "###,###,###,##0", "19.363"},
    });
}

TEST(VbFormat, SignsSectionsAndLiterals) {
    expectAll({
        {Variant(5), "0;(0)", "5"},
        {Variant(-5), "0;(0)", "(5)"},
        {Variant(0), "0;(0);\"zero\"", "zero"},
        {Variant(-5), "0;;\"zero\"", "-5"},  // an empty section falls back to the first
        {Variant(1234.5), "\"E. \"#,##0.00", "E. 1.234,50"},
        {Variant(-1234.5), "\"E. \"#,##0.00", "-E. 1.234,50"},
        {Variant(12), "\\#0", "#12"},
        {Variant(12), "0\" ore\"", "12 ore"},
        {Variant(-0.001), "0.00", "0,00"},  // no sign on a value that shows as zero
        {Variant(-0.004), "#,###.00", ",00"},
        // A section without placeholders or point is text alone.
        {Variant(5), "\"sì\";\"no\"", "sì"},
        {Variant(-5), "\"sì\";\"no\"", "no"},
        {Variant(-5), "0;\"negativo\"", "negativo"},
        {Variant(0), "0;0;\"zero\"", "zero"},
    });
}

TEST(VbFormat, ValuesOtherThanNumbers) {
    expectAll({
        {Variant::null(), "#,##0.00", ""},
        {Variant::null(), "0;-0;0;\"nessuno\"", "nessuno"},
        {Variant("1.234,5"), "#,##0.00", "1.234,50"},  // a numeric text is converted
        {Variant("abc"), "0.00", "abc"},               // any other text is returned unchanged
        {Variant(true), "0", "-1"},
        {Variant(), "0.00", "0,00"},
        {Variant(1234.5), "", "1234,5"},
        {Variant(true), "", "True"},
        {Variant(1234.5), "Standard", "1.234,50"},
        {Variant(1234.5), "fixed", "1234,50"},
        {Variant(0.5), "Percent", "50,00%"},
        {Variant(-1234.5), "Currency", "-€ 1.234,50"},
        {Variant(1234.5), "General Number", "1234,5"},
        {Variant(0), "Yes/No", "No"},
        {Variant(3), "True/False", "True"},
    });
}

TEST(VbFormat, DatePatterns) {
    expectAll({
        {when(), "dd/mm/yyyy", "02/03/2026"},
        {when(), "DD/MM/YYYY", "02/03/2026"},
        {when(), "d/m/yy", "2/3/26"},
        {when(), "yyyymmdd", "20260302"},
        {when(), "ddmmyyyy", "02032026"},
        {when(), "dd-mm-yyyy", "02-03-2026"},
        {when(), "mm/dd/yyyy", "03/02/2026"},
        {when(), "hh-mm-ss", "09-05-07"},  // mm after an hour is minutes
        {when(), "hh:nn:ss", "09.05.07"},  // ":" shows the Italian time separator
        {when(), "hh:mm", "09.05"},
        {when(), "mm:ss", "05.07"},  // mm before seconds is minutes
        {when(), "h.n.s", "9.5.7"},
        {when(21, 30), "h AM/PM", "9 PM"},
        {when(0, 30), "h:nn a/p", "12.30 a"},
        {when(), "dddd d mmmm yyyy", "lunedì 2 marzo 2026"},
        {when(), "ddd dd mmm", "lun 02 mar"},
        {when(), "w q y", "2 1 61"},
        {when(), "ww", "10"},  // weeks begin on Sunday, the first holds 1 January
        {Variant(QDateTime(QDate(2026, 1, 3), QTime(), Qt::UTC)), "ww", "1"},
        {Variant(QDateTime(QDate(2026, 1, 4), QTime(), Qt::UTC)), "ww", "2"},
        {Variant(QDateTime(QDate(2000, 12, 31), QTime(), Qt::UTC)), "ww", "54"},
        {when(21, 30), "ttttt", "21.30.07"},
        {when(21, 30), "hh:nn AMPM", "09.30 PM"},
        {when(), "AMPM", "AM"},
        {when(), "aaaa d oooo", "lunedì 2 marzo"},
        {when(), "\"Ore\" hh", "Ore 09"},
        {when(), "c", "02/03/2026 09.05.07"},
        {when(), "ddddd", "02/03/2026"},
        {when(), "Short Date", "02/03/2026"},
        {when(), "Long Date", "lunedì 2 marzo 2026"},
        {when(), "Short Time", "09.05"},
        {when(), "Long Time", "09.05.07"},
        {when(), "General Date", "02/03/2026 09.05.07"},
        {when(23, 59, 59), "hh:nn:ss", "23.59.59"},
        {Variant("05/03/2019"), "yyyymmdd", "20190305"},  // a date text is read day first
        {Variant(40000), "dd/mm/yyyy", "06/07/2009"},     // a number is a serial
        {Variant("abc"), "dd/mm/yyyy", "abc"},
        {Variant::null(), "dd/mm/yyyy", ""},
    });
}

// The named "Scientific" format and the exponent codes E+ E- e+ e-: the
// mantissa keeps as many integer digits as the pattern has integer
// placeholders, the zeros after the code set the exponent's least digits.
TEST(VbFormat, ScientificNotation) {
    expectAll({
        {Variant(1234.5), "Scientific", "1,23E+03"},
        {Variant(1234.5), "scientific", "1,23E+03"},
        {Variant(12345.67), "Scientific", "1,23E+04"},
        {Variant(1000), "0.00E+00", "1,00E+03"},
        {Variant(0.001), "0.00E+00", "1,00E-03"},
        {Variant(0.00012), "0.00E+00", "1,20E-04"},
        {Variant(0.12345), "0.00E-00", "1,23E-01"},
        {Variant(1234.5), "0.00E-00", "1,23E03"},  // "-": no sign on a positive exponent
        {Variant(1234.5), "0.00e+00", "1,23e+03"},
        {Variant(1234.5), "0.00e-00", "1,23e03"},
        {Variant(-1234.5), "0.00E+00", "-1,23E+03"},
        {Variant(0), "0.00E+00", "0,00E+00"},
        {Variant(1950000000000.0), "0.00E+000", "1,95E+012"},
        {Variant(1950000000000.0), "0.000E+00", "1,950E+12"},
        {Variant(1234567.89), "###.##E-00", "123,46E04"},  // three integer digits
        {Variant(9.999), "0.00E+00", "1,00E+01"},          // the rounding moves the exponent
        {Variant(12345), "0E+0", "1E+4"},
        {Variant(1e300), "Scientific", "1,00E+300"},
        {Variant(0.00012), "0.0e-0", "1,2e-4"},
        {Variant(5), "0 \"Euro\"", "5 Euro"},  // an E with no sign after it is a letter
        {Variant(5), "0 Eu", "5 Eu"},
    });
}

// A comma right after the last integer placeholder divides by 1000 per
// comma, rounding as needed; commas between placeholders still group.
TEST(VbFormat, ThousandsScaling) {
    expectAll({
        {Variant(100000000), "#0,", "100000"},
        {Variant(100000000), "#,0,", "100.000"},
        {Variant(100000000), "#0,,", "100"},
        {Variant(1900000), "0,,", "2"},
        {Variant(1900000), "0,,.0", "1,9"},
        {Variant(1234567), "#,##0,.00", "1.234,57"},
        {Variant(500), "0,", "1"},  // 500 and above up to 1000 show 1
        {Variant(499), "0,", "0"},
        {Variant(-2500000), "0,,.0\" Mio\"", "-2,5 Mio"},
        {Variant(1234), "0.0,", "1234,0"},  // after the point a comma means nothing
        {Variant(1234567), "#,##0", "1.234.567"},
    });
}

// Text patterns: @ a character or a blank, & a character or nothing, filled
// from the right unless "!" asks for the left; < and > change the letter
// case of the whole text; a second section serves Null and "".
TEST(VbFormat, TextPatterns) {
    expectAll({
        {Variant("forms"), ">", "FORMS"},
        {Variant("FormS"), "<", "forms"},
        {Variant("Ab"), ">@@@", " AB"},
        {Variant("abc"), "@@@@@", "  abc"},
        {Variant("abc"), "!@@@@@", "abc  "},
        {Variant("abc"), "&&&&&", "abc"},
        {Variant("abc"), "!&&&&&", "abc"},
        {Variant("123"), "ab@c", "12ab3c"},   // characters left over come first
        {Variant("123"), "!ab@c", "ab1c23"},  // filling from the left they come last
        {Variant("forms"), "&&&&&\"data\"", "formsdata"},
        {Variant("forms"), "@@@@@@\"data\"", " formsdata"},
        {Variant(123456789), "@@@-@@@-@@@", "123-456-789"},  // a number is taken as its text
        {Variant("ab"), "\\[@@@@\\]", "[  ab]"},
        {Variant("12"), "\"@\"&&", "@12"},  // quoted placeholders are literals
        {Variant::null(), "@;\"vuoto\"", "vuoto"},
        {Variant(""), "@;\"vuoto\"", "vuoto"},
        {Variant(""), "@@", "  "},
        {Variant::null(), "@@", ""},
    });
}

// The named date and time formats in the forms of the Italian settings.
TEST(VbFormat, NamedDateFormatsInItalian) {
    const Variant evening(QDateTime(QDate(2026, 12, 17), QTime(21, 5, 7), Qt::UTC));  // a Thursday
    const Variant night(QDateTime(QDate(2026, 12, 17), QTime(0, 30, 0), Qt::UTC));
    expectAll({
        {evening, "Short Date", "17/12/2026"},
        {evening, "Medium Date", "17-dic-26"},
        {evening, "Long Date", "giovedì 17 dicembre 2026"},
        {evening, "long date", "giovedì 17 dicembre 2026"},
        {evening, "Short Time", "21.05"},
        {evening, "Medium Time", "09.05 PM"},
        {evening, "Long Time", "21.05.07"},
        {night, "Medium Time", "12.30 AM"},
        {night, "Short Time", "00.30"},
        {Variant(46373.5), "Medium Date", "17-dic-26"},  // a number is a serial
    });
}

// A number beyond the calendar of the original (01/01/100..31/12/9999) given
// to a date format raises 6, whichever way it reaches the date arithmetic.
TEST(VbFormat, NumbersBeyondTheCalendarOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::function<void()> overflows[] = {
        [] { kl::Format(Variant(1e300), "General Date"); },
        [] { kl::Format(Variant(-1e300), "General Date"); },
        [] { kl::Format(Variant("1E300"), "General Date"); },
        [] { kl::Format(Variant(1e300), "dd/mm/yyyy"); },
        [] { kl::Format(Variant(1e300), "Long Date"); },
        [] { kl::Format(Variant(2958466.0), "Short Date"); },  // 01/01/10000
        [] { kl::Format(Variant(-657435.0), "c"); },           // 31/12/99
        [nan] { kl::Format(Variant(nan), "General Date"); },
        [inf] { kl::Format(Variant(inf), "hh:nn"); },
        [] { kl::CDate(Variant(1e300)); },
        [nan] { kl::CDate(Variant(nan)); },
        [] { Variant::fromDateSerial(1e300); },
        [inf] { Variant::fromDateSerial(-inf); },
        [] { Variant::dateTimeFromSerial(9e15); },
        [] { Variant(QDate(10000, 1, 1)); },
    };
    for (const auto& call : overflows) EXPECT_EQ(kl::test::errorNumberOf(call), kl::err::Overflow);

    expectAll({
        {Variant(2958465.0), "General Date", "31/12/9999"},
        {Variant(2958465.5), "General Date", "31/12/9999 12.00.00"},
        {Variant(-657434.5), "hh:nn", "12.00"},  // 01/01/100 at noon
    });
}
