#include "platform/base/VbConvert.h"

#include "platform/base/AppError.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/VbDateText.h"
#include "platform/base/VbNumberText.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace kl {

namespace {

using numbertext::ParseStatus;

// The number a text stands for, or error 13 (6 when it is too large).
double numberFromText(const QString& text) {
    double v = 0.0;
    switch (numbertext::parseLocaleNumber(text, &v)) {
    case ParseStatus::Ok: return v;
    case ParseStatus::Overflow: raiseError(err::Overflow);
    case ParseStatus::NotANumber: break;
    }
    raiseError(err::TypeMismatch);
}

// CInt/CLng/CByte: the value rounded half to even, then checked against the
// target range (so 32767.5 rounds to 32768 and overflows).
qint64 wholeInRange(const Variant& v, double lowest, double highest) {
    const double r = roundHalfEven(CDbl(v), 0);
    if (!(r >= lowest && r <= highest)) raiseError(err::Overflow);
    return static_cast<qint64>(r);
}

// The texts that read as Booleans besides numbers; the Italian names are
// what the regional settings write for True and False.
bool booleanFromText(const QString& text, bool* value) {
    const QString t = text.trimmed();
    auto is = [&t](const char* name) { return t.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("True") || is("Vero")) {
        *value = true;
        return true;
    }
    if (is("False") || is("Falso")) {
        *value = false;
        return true;
    }
    return false;
}

constexpr double kCurrencyLimit = 922337203685477.5807;

// A Currency holds four decimals exactly; its text shows all its digits
// (up to 19), without trailing zeros in the decimals.
QString currencyText(qint64 scaled) {
    const bool negative = scaled < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(scaled) : static_cast<quint64>(scaled);
    QString text = QString::number(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += italian::decimalSeparator() + fraction;
    return negative ? u'-' + text : text;
}

}  // namespace

double roundHalfEven(double value, int decimals) {
    if (decimals < 0) raiseError(err::InvalidProcedureCall);
    if (!std::isfinite(value)) return value;
    const double scale = decimals == 0 ? 1.0 : std::pow(10.0, decimals);
    const double x = value * scale;
    if (!std::isfinite(x) || std::fabs(x) >= 4503599627370496.0) return value;  // no fraction left
    // The scaled binary value decides, as in the original's Round: an exact
    // half goes to the even neighbour, anything else to the nearest.
    const double whole = std::trunc(x);
    const double frac = std::fabs(x - whole);
    double r = whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) r += x < 0 ? -1.0 : 1.0;
    return r / scale;
}

QString CStr(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty: return QString();
    case Variant::Type::Null: raiseError(err::InvalidUseOfNull);
    case Variant::Type::Boolean: return v.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: return QString::number(v.integerValue());
    case Variant::Type::Single: return numbertext::generalText(v.doubleValue(), 7);
    case Variant::Type::Double: return numbertext::generalText(v.doubleValue(), 15);
    case Variant::Type::Currency: return currencyText(v.currencyScaled());
    case Variant::Type::Date: return datetext::generalText(v.dateSerial());
    case Variant::Type::String: return v.stringValue();
    case Variant::Type::Binary: break;
    }
    raiseError(err::TypeMismatch);
}

double CDbl(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty: return 0.0;
    case Variant::Type::Null: raiseError(err::InvalidUseOfNull);
    case Variant::Type::String: return numberFromText(v.stringValue());
    case Variant::Type::Binary: raiseError(err::TypeMismatch);
    default: return v.numberValue();
    }
}

float CSng(const Variant& v) {
    const double d = CDbl(v);
    if (std::fabs(d) > std::numeric_limits<float>::max()) raiseError(err::Overflow);
    return static_cast<float>(d);
}

qint16 CInt(const Variant& v) { return static_cast<qint16>(wholeInRange(v, -32768.0, 32767.0)); }

qint32 CLng(const Variant& v) { return static_cast<qint32>(wholeInRange(v, -2147483648.0, 2147483647.0)); }

quint8 CByte(const Variant& v) { return static_cast<quint8>(wholeInRange(v, 0.0, 255.0)); }

double CCur(const Variant& v) {
    if (v.type() == Variant::Type::Currency) return v.numberValue();
    const double r = roundHalfEven(CDbl(v), 4);
    if (std::fabs(r) > kCurrencyLimit) raiseError(err::Overflow);
    return r;
}

bool CBool(const Variant& v) {
    if (v.isNull()) raiseError(err::InvalidUseOfNull);
    if (v.isString()) {
        bool b = false;
        if (booleanFromText(v.stringValue(), &b)) return b;
    }
    return CDbl(v) != 0.0;
}

Variant CDate(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null: raiseError(err::InvalidUseOfNull);
    case Variant::Type::Date: return v;
    case Variant::Type::String: {
        double serial = 0.0;
        if (!datetext::parseDateText(v.stringValue(), &serial)) raiseError(err::TypeMismatch);
        return Variant::fromDateSerial(serial);
    }
    case Variant::Type::Binary: raiseError(err::TypeMismatch);
    default: {
        return Variant::fromDateSerial(v.numberValue());  // 6 beyond the calendar
    }
    }
}

double Val(const QString& text) {
    double v = 0.0;
    if (numbertext::parseLeadingNumber(text, &v) == ParseStatus::Overflow) raiseError(err::Overflow);
    return v;
}

bool IsNumeric(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Null:
    case Variant::Type::Date:
    case Variant::Type::Binary: return false;
    case Variant::Type::String: {
        double d = 0.0;
        return numbertext::parseLocaleNumber(v.stringValue(), &d) == ParseStatus::Ok;
    }
    default: return true;  // Empty counts as 0
    }
}

bool IsDate(const Variant& v) {
    if (v.isDate()) return true;
    if (!v.isString()) return false;
    double serial = 0.0;
    return datetext::parseDateText(v.stringValue(), &serial);
}

namespace {

// Int and Fix share everything but the direction of the cut.
Variant cutToWhole(const Variant& v, double (*cut)(double)) {
    switch (v.type()) {
    case Variant::Type::Null: return v;
    case Variant::Type::Empty: return Variant::fromInteger(0);
    case Variant::Type::Boolean: return Variant::fromInteger(static_cast<qint16>(v.integerValue()));
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: return v;
    case Variant::Type::Single: return Variant::fromSingle(static_cast<float>(cut(v.doubleValue())));
    case Variant::Type::Currency: return Variant::fromCurrency(cut(v.numberValue()));
    case Variant::Type::Date: return Variant::fromDateSerial(cut(v.dateSerial()));
    default: return Variant(cut(CDbl(v)));
    }
}

}  // namespace

Variant Int(const Variant& v) {
    return cutToWhole(v, [](double x) { return std::floor(x); });
}

Variant Fix(const Variant& v) {
    return cutToWhole(v, [](double x) { return std::trunc(x); });
}

Variant Nz(const Variant& v, const Variant& valueIfNull) { return v.isNull() || v.isEmpty() ? valueIfNull : v; }

}  // namespace kl
