#pragma once

#include "platform/base/VbNumberText.h"

#include <QString>

// Number patterns of Format (see VbFormat.h): "#" optional digit, "0"
// mandatory digit, "," in the integer part for thousands grouping, "." the
// decimal point, "%" percent, literals (quoted, escaped with "\" or plain),
// up to four ";" sections (positive; negative; zero; Null).
namespace kl::formatnumber {

// A number as Format reads it: its sign and the decimal digits of its
// magnitude (numbertext::decimalDigits / currencyDigits).
struct Number {
    bool negative = false;
    numbertext::DecimalDigits magnitude;
};

QString format(const Number& value, const QString& pattern);

// Null with a pattern: the text of its fourth section, "" without one.
QString formatNull(const QString& pattern);

// The pattern's ";" sections, quotes and escapes respected.
QStringList sections(const QString& pattern);

}  // namespace kl::formatnumber
