#pragma once

#include "platform/base/Variant.h"

#include <QString>

namespace kl {

// Format(value, pattern) as the original program formats values for the user
// and for files, always with the fixed Italian locale (ItalianLocale.h):
// Format(1234.5, "###,###,##0.00") = "1.234,50" on any machine.
//
// Number patterns: "#" optional digit, "0" mandatory digit (every position
// right of the first "0" is mandatory), "," between or before integer
// placeholders turns on thousands grouping, "." the decimal point (shown even
// with no decimal after it), trailing "#" decimals drop their zeros
// ("0.00#"), "%" multiplies by 100, literals plain, quoted or "\" escaped,
// ";" sections (positive; negative; zero; Null; an empty section uses the
// first). An integer part of zero with no "0" shows no digit:
// Format(0.5, "#,###.00") = ",50". Negative values get a leading "-" (before
// any literal prefix), except when every digit shown is zero: a tiny negative
// remainder of a sum of amounts shows as "0,00", not "-0,00".
//
// Thousands scaling: each comma right after the last integer placeholder
// (immediately before the point, or ending the integer part) divides by 1000
// and turns no grouping on: Format(1E8, "#0,.") = "100000",
// Format(1E8, "#,0,.") = "100.000", Format(1900000, "0,,") = "2".
//
// Scientific notation: "E+", "E-", "e+" or "e-" after a digit placeholder;
// the mantissa has as many integer digits as the pattern has integer
// placeholders, the "0"s after the code are the exponent's least digits; "+"
// shows the sign of every exponent, "-" only a negative one:
// Format(1234.5, "0.00E+00") = "1,23E+03", Format(0.00012, "0.0e-0") = "1,2e-4".
//
// A section with neither digit placeholders nor a point is text alone:
// Format(-5, "0;\"negativo\"") = "negativo".
//
// Rounding: halves away from zero on the value's decimal form (15 significant
// digits for a Double, 7 for a Single, all digits of a Currency: what CStr
// shows), as the original's Format does (Format(2.5, "0") = "3",
// Format(1.005, "0.00") = "1,01"). Round (roundHalfEven) and CInt/CLng go half
// to even on the binary value instead: roundHalfEven(2.5) = 2,
// roundHalfEven(1.005, 2) = 1.
//
// Date patterns: see VbFormatDate.h (d dd ddd dddd m mm mmm mmmm yy yyyy h hh
// n nn s ss, Italian names). "/" shows "/" and ":" shows the Italian time
// separator, which is the point: Format(t, "hh:nn:ss") = "09.05.07", as the
// general text form of a time. Write "\:" for a colon.
//
// Text patterns (@ & < > !): see VbFormatText.h; the value is taken as its
// CStr text: Format(123456789, "@@@-@@@-@@@") = "123-456-789".
//
// Named formats (any case), in the Italian settings' forms: "General Number",
// "Standard" (#,##0.00), "Fixed" (0.00), "Percent" (0.00%), "Scientific"
// (0.00E+00: "1,23E+03"), "Currency" ("€ 1.234,56", "-€ 1.234,56"),
// "General Date", "Short Date" (17/12/2026), "Medium Date" (17-dic-26),
// "Long Date" (giovedì 17 dicembre 2026), "Short Time" (09.05),
// "Medium Time" (12-hour with AM/PM: 09.05 PM), "Long Time" (09.05.07),
// "Yes/No", "True/False", "On/Off".
//
// A number given to a date pattern (or to "General Date") that lies beyond
// 01/01/100..31/12/9999 raises 6 (overflow).
//
// Values: Null gives "" (or the fourth section); an empty pattern gives CStr;
// a text given to a number pattern is read with CDbl when numeric and
// returned unchanged otherwise; a text given to a date pattern is read as a
// date when it is one (Format("05/03/2019", "yyyymmdd") = "20190305"); a
// number given to a date pattern is a serial; a date given to a number
// pattern is its serial.
QString Format(const Variant& value, const QString& pattern = QString());

}  // namespace kl
