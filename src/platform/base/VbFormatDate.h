#pragma once

#include <QString>

// Date and time patterns of Format (see VbFormat.h), letters in either case:
// d dd ddd dddd (day, Italian day names), ddddd (short date), dddddd (long
// date), w (day of the week, Sunday 1), m mm mmm mmmm (month, Italian month
// names; m and mm right after an hour or right before a second are
// minutes), q (quarter), y (day of the year), yy yyyy, h hh, n nn, s ss,
// AM/PM and A/P (12-hour clock), c (general date); "/" and ":" show the
// Italian date and time separators ("/" and "."); quoted and "\" escaped
// literals; any other character shows as itself.
namespace kl::formatdate {

QString format(double serial, const QString& pattern);

// True when the pattern holds date or time letters and no digit
// placeholder, so that Format reads the value as a date.
bool isDatePattern(const QString& pattern);

}  // namespace kl::formatdate
