// Date, Now, Time (from the program's clock), Year ... Second of a serial,
// and DateSerial.

#include "platform/jetsql/Functions.h"

#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbDateText.h"
#include "platform/jetsql/SqlValues.h"

#include <cmath>

namespace kl::jet {

double serialOf(const Variant& v) {
    if (v.isNumber() || v.isDate()) return v.numberValue();
    if (v.isString()) return CDate(v).dateSerial();
    raiseError(kl::err::TypeMismatch);
}

namespace {

datetext::DateParts partsOf(const Variant& v) { return datetext::partsOf(serialOf(v)); }

Variant nowFn(const std::vector<Variant>&) { return Variant(kl::clock().now()); }

Variant dateFn(const std::vector<Variant>&) {
    return Variant::fromDateSerial(Variant::serialFromDate(kl::clock().today()));
}

Variant timeFn(const std::vector<Variant>&) {
    const QTime t = kl::clock().now().time();
    return Variant::fromDateSerial(datetext::serialOf(QDate(1899, 12, 30), t.hour(), t.minute(), t.second()));
}

Variant yearFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).date.year()); }
Variant monthFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).date.month()); }
Variant dayFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).date.day()); }
Variant hourFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).hour); }
Variant minuteFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).minute); }
Variant secondFn(const std::vector<Variant>& a) { return Variant(partsOf(a[0]).second); }

// DateSerial(year, month, day): months and days outside their range carry
// over (month 13 is January of the next year, day 0 the last of the month
// before); years 0-29 are 2000-2029 and 30-99 are 1930-1999.
Variant dateSerialFn(const std::vector<Variant>& a) {
    qint64 year = wholeNumber(a[0]);
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    const QDate date = QDate(int(year), 1, 1).addMonths(int(wholeNumber(a[1]) - 1)).addDays(wholeNumber(a[2]) - 1);
    if (!date.isValid()) raiseError(kl::err::InvalidProcedureCall);
    const double serial = Variant::serialFromDate(date);
    if (serial < datetext::kMinSerial || serial > datetext::kMaxSerial) raiseError(kl::err::InvalidProcedureCall);
    return Variant::fromDateSerial(serial);
}

const ScalarDefinition kDates[] = {
    {"jet_now", 0, nowFn, false, false},     {"jet_date", 0, dateFn, false, false},
    {"jet_time", 0, timeFn, false, false},   {"jet_year", 1, yearFn, true, true},
    {"jet_month", 1, monthFn, true, true},   {"jet_day", 1, dayFn, true, true},
    {"jet_hour", 1, hourFn, true, true},     {"jet_minute", 1, minuteFn, true, true},
    {"jet_second", 1, secondFn, true, true}, {"jet_dateserial", 3, dateSerialFn, true, true},
};

}  // namespace

void registerDateFunctions(sqlite3* db) {
    for (const ScalarDefinition& d : kDates) registerScalar(db, d);
}

}  // namespace kl::jet
