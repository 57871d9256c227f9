#pragma once

#include "platform/base/Variant.h"

#include <QString>

namespace kl {

// Format(value, pattern) as the original program formats values for the user
// and for files: number patterns with "#", "0", "," grouping, "." decimal
// point, literals, ";" sections; date patterns (dd, mm, yyyy, yy, d, m, hh,
// nn, ss, "ddmmyyyy", "yyyymmdd", "dd/mm/yyyy"...), and the named formats
// ("General Number", "Standard", "Fixed", "Currency", "Percent",
// "Short Date", "Long Date", "Short Time", "Long Time", "Yes/No",
// "True/False", "On/Off"). Separators come from the fixed Italian locale:
// Format(1234.5, "###,###,##0.00") = "1.234,50" on any machine.
// Null gives "" (the original's Format of Null); an empty pattern gives CStr.
QString Format(const Variant& value, const QString& pattern = QString());

// FormatNumber / FormatCurrency-like helpers are not part of the program;
// callers use Format with the patterns above.

}  // namespace kl
