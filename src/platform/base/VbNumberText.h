#pragma once

#include <QString>

#include <string>

// Number <-> text building blocks shared by the value rules (VbConvert.h) and
// Format (VbFormat.h). Callers outside the base layer use CStr/CDbl/Val/Format.
namespace kl::numbertext {

enum class ParseStatus { Ok, NotANumber, Overflow };

// A number typed or stored as text, read with the Italian separators as the
// original's CDbl and IsNumeric read it: blanks around it, a leading sign,
// "." thousands separators anywhere among the integer digits ("1.234,5" and
// "1.2345" both read), "," decimal separator, an exponent (E or D), or an
// "&H"/"&O" prefixed whole number.
ParseStatus parseLocaleNumber(const QString& text, double* value);

// Val's reading: the leading number of the text, with blanks, tabs and line
// feeds skipped anywhere, a point as decimal separator, an exponent, or
// "&H"/"&O"; reading stops at the first character that cannot continue the
// number, and nothing numeric gives 0. Overflow is reported.
ParseStatus parseLeadingNumber(const QString& text, double* value);

// The general text form of a number, as the original's CStr writes it: up to
// `significantDigits` significant digits (15 for Double, 7 for Single), no
// grouping, the Italian decimal comma, exponent form ("1E+15", "1E-05") for
// very large or small magnitudes.
QString generalText(double value, int significantDigits = 15);

// The decimal digits Format works from: the magnitude is `digits` times
// 10^`exponent`. A Double brings the 15 significant digits of its general
// text form, a Single its 7, a Currency its exact digits, so that Format
// rounds what CStr would show rather than the binary value.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;

    bool isZero() const;
};
DecimalDigits decimalDigits(double magnitude, int significantDigits = 15);
DecimalDigits currencyDigits(qint64 scaled);

// A magnitude brought to `decimals` decimals the way Format rounds: halves
// away from zero on its decimal digits. `integerDigits` has no leading zeros
// (empty for 0); `fractionDigits` has exactly `decimals` digits.
struct FixedDigits {
    QString integerDigits;
    QString fractionDigits;
};
FixedDigits fixedHalfAwayFromZero(const DecimalDigits& magnitude, int decimals);

}  // namespace kl::numbertext
