#pragma once

#include <QString>

#include <optional>

namespace kl::jet {

// The serial day number of the text of a #...# literal, read as the engine
// reads it: month first (#12/31/2009#), or year first when the first number
// has four digits (#2009-12-31#), with an optional time (#12/31/2009 18:30#,
// #6:30 PM#). A first number above 12 that cannot be a month is taken as the
// day. Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999. Without a
// year the current year is used. Nothing when the text is not a date.
std::optional<double> parseDateLiteral(const QString& text, int currentYear);

}  // namespace kl::jet
