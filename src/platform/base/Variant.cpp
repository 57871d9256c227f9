#include "platform/base/Variant.h"

#include "platform/base/AppError.h"
#include "platform/base/VbDateText.h"

#include <QTime>
#include <cmath>
#include <limits>

namespace kl {

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}  // namespace

Variant::Variant(qint64 v) {
    if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
        type_ = Type::Long;
        i_ = v;
    } else {
        type_ = Type::Double;
        d_ = static_cast<double>(v);
    }
}
Variant::Variant(const char* v) : type_(Type::String), s_(QString::fromUtf8(v)) {}
Variant::Variant(const QDate& d) : type_(Type::Date), d_(serialFromDate(d)) { datetext::checkSerial(d_); }
Variant::Variant(const QDateTime& dt) : type_(Type::Date), d_(serialFromDateTime(dt)) { datetext::checkSerial(d_); }

Variant Variant::fromCurrency(double v) {
    // Half to even at the fourth decimal, as the original's Currency type;
    // a value the type cannot hold (or not a number) is 6, never a cast
    // beyond the 64 bits.
    const double scaled = std::nearbyint(v * 10000.0);
    if (!(std::fabs(scaled) < 9223372036854775808.0)) raiseError(err::Overflow);
    return fromCurrencyScaled(static_cast<qint64>(scaled));
}

Variant Variant::fromDateSerial(double serial) {
    datetext::checkSerial(serial);
    Variant r;
    r.type_ = Type::Date;
    r.d_ = serial;
    return r;
}

bool Variant::isNumber() const {
    switch (type_) {
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency: return true;
    default: return false;
    }
}

QDateTime Variant::toDateTime() const { return dateTimeFromSerial(d_); }

bool Variant::operator==(const Variant& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
    case Type::Empty:
    case Type::Null: return true;
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long:
    case Type::Currency: return i_ == o.i_;
    case Type::Single:
    case Type::Double:
    case Type::Date: return d_ == o.d_;
    case Type::String: return s_ == o.s_;
    case Type::Binary: return b_ == o.b_;
    }
    return false;
}

QString Variant::typeName() const {
    switch (type_) {
    case Type::Empty: return "Empty";
    case Type::Null: return "Null";
    case Type::Boolean: return "Boolean";
    case Type::Byte: return "Byte";
    case Type::Integer: return "Integer";
    case Type::Long: return "Long";
    case Type::Single: return "Single";
    case Type::Double: return "Double";
    case Type::Currency: return "Currency";
    case Type::Date: return "Date";
    case Type::String: return "String";
    case Type::Binary: return "Byte()";
    }
    return "Unknown";
}

QString Variant::debugString() const {
    switch (type_) {
    case Type::Empty:
    case Type::Null: return typeName();
    case Type::String: return QString("String(\"%1\")").arg(s_);
    case Type::Date: return QString("Date(%1)").arg(toDateTime().toString("dd/MM/yyyy HH:mm:ss"));
    case Type::Binary: return QString("Byte(%1 bytes)").arg(b_.size());
    default: return QString("%1(%2)").arg(typeName()).arg(numberValue(), 0, 'g', 17);
    }
}

double Variant::serialFromDate(const QDate& d) { return static_cast<double>(kEpoch.daysTo(d)); }

double Variant::serialFromDateTime(const QDateTime& dt) {
    // Before the epoch the original counts the time fraction away from zero
    // (-1.25 is 29/12/1899 06:00), so the fraction is added to the day's
    // distance from the epoch with the day's sign.
    const double days = serialFromDate(dt.date());
    const double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    return days < 0 ? days - frac : days + frac;
}

QDateTime Variant::dateTimeFromSerial(double serial) {
    datetext::checkSerial(serial);
    const double whole = std::trunc(serial);
    const double frac = std::fabs(serial - whole);
    const QDate day = kEpoch.addDays(static_cast<qint64>(whole));
    const int ms = static_cast<int>(std::llround(frac * kMsPerDay));
    // Rounded to the millisecond; a fraction that rounds to a whole day stays
    // on the last millisecond of the day rather than moving to the next one.
    const QTime time = QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999));
    return QDateTime(day, time, Qt::UTC);
}

}  // namespace kl
