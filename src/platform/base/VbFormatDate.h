#pragma once

#include <QString>

// Date and time patterns of Format (see VbFormat.h), letters in either case:
// d dd ddd dddd (day, Italian day names), ddddd (short date), dddddd (long
// date), aaaa (as dddd), w (day of the week, Sunday 1), ww (week of the
// year: the week of 1 January is the first, weeks begin on Sunday), m mm mmm
// mmmm (month, Italian month names; m and mm right after an hour or right
// before a second are minutes), oooo (as mmmm), q (quarter), y (day of the
// year), yy yyyy, h hh, n nn, s ss, ttttt (the long time, hh.nn.ss), AM/PM,
// A/P and AMPM (12-hour clock), c (general date); "/" and ":" show the
// Italian date and time separators ("/" and "."); quoted and "\" escaped
// literals; any other character shows as itself.
namespace kl::formatdate {

QString format(double serial, const QString& pattern);

// True when the pattern holds date or time letters and no digit
// placeholder, so that Format reads the value as a date.
bool isDatePattern(const QString& pattern);

}  // namespace kl::formatdate
