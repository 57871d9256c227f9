#pragma once

#include <QDate>
#include <QString>

// Date <-> text building blocks shared by the value rules (VbConvert.h) and
// Format (VbFormat.h). Dates are serials: days since 30/12/1899, the fraction
// being the time of day.
namespace kl::datetext {

// The calendar day and the time to the second of a serial; the time is
// rounded to the nearest second, as the original shows it. A serial outside
// kMinSerial..kMaxSerial (or not a number) raises 6 (overflow).
struct DateParts {
    QDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // True when the serial has no whole-day part (a time alone, 30/12/1899).
    bool timeOnly = false;
    // True when the time of day is midnight.
    bool midnight = true;
};
DateParts partsOf(double serial);

// The serial of a day and a time (time fraction added away from zero before
// the epoch, as the original counts).
double serialOf(const QDate& date, int hour, int minute, int second);

// Reads a date and/or time text the way the Italian settings read it:
// day/month/year ("/" or "-"; a year of one or two digits is 1930-2029;
// a month above 12 swaps day and month; a four-digit first part means
// year/month/day), a time with "." or ":" (hours 0-23, minutes, optional
// seconds), or a date followed by a blank and a time. "00.00.00" is
// midnight of day zero.
bool parseDateText(const QString& text, double* serial);

// The general text form of a date: "dd/mm/yyyy", "hh.mm.ss" for a time on
// day zero, "dd/mm/yyyy hh.mm.ss" for both.
QString generalText(double serial);

// The first and last serials the original accepts (01/01/100 and
// 31/12/9999, each to the end of its day: before the epoch the time counts
// away from zero).
constexpr double kMinSerial = -657434.99999999;
constexpr double kMaxSerial = 2958465.99999999;

// Raises 6 (overflow) unless the serial lies in kMinSerial..kMaxSerial: every
// conversion of a number to a date goes through it, so that no number beyond
// the calendar (1E300, an infinity, NaN) reaches the date arithmetic.
void checkSerial(double serial);

}  // namespace kl::datetext
