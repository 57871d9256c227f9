#pragma once

#include <QString>

// Number patterns of Format (see VbFormat.h): "#" optional digit, "0"
// mandatory digit, "," in the integer part for thousands grouping, "." the
// decimal point, "%" percent, literals (quoted, escaped with "\" or plain),
// up to four ";" sections (positive; negative; zero; Null).
namespace kl::formatnumber {

QString format(double value, const QString& pattern);

// Null with a pattern: the text of its fourth section, "" without one.
QString formatNull(const QString& pattern);

// The pattern's ";" sections, quotes and escapes respected.
QStringList sections(const QString& pattern);

}  // namespace kl::formatnumber
