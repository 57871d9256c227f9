#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The program's one locale. Numbers, dates and names are converted and shown
// the Italian way ("1.234,56", dd/mm/yyyy, "gennaio", "lunedì") on every
// machine, whatever the user's or the system's locale says, so that texts,
// SQL and files come out the same everywhere.
namespace kl::italian {

// Italian (Italy). Use it instead of QLocale() wherever text meets a number
// or a date.
const QLocale& locale();

// Makes it Qt's default locale too, so that widgets (spin boxes, validators,
// calendars) follow it. Called once by main() before any window is built.
void installAsDefault();

QChar decimalSeparator();  // ','
QChar groupSeparator();    // '.'
QChar dateSeparator();     // '/'
// The time separator of the Italian regional settings the program was made
// for is the point ("09.05.07"), not the colon: the general text form of a
// time and the ":" of a Format pattern both show it.
QChar timeSeparator();     // '.'
QString currencySymbol();  // "€"

// Month 1..12 and day of the week 1 (Monday)..7 (Sunday), lower case as the
// Italian settings write them: "gennaio"/"gen", "lunedì"/"lun".
QString monthName(int month, bool abbreviated = false);
QString dayName(int dayOfWeek, bool abbreviated = false);

// The user's short-date pattern as the regional settings report it.
QString shortDatePattern();  // "dd/MM/yyyy"

}  // namespace kl::italian
