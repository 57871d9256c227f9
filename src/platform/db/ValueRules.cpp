#include "platform/db/ValueRules.h"

#include "platform/base/AppError.h"
#include "platform/db/DbConstants.h"
#include "platform/db/SqlStatement.h"
#include "platform/jetsql/JetSql.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace kl::db {

namespace {

using dateRange::kMaxDateSerial;
using dateRange::kMinDateSerial;
constexpr double kMaxCurrency = 922337203685477.5807;

double numberOfAny(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::String: {
        const auto n = parseNumberText(v.stringValue());
        if (!n) raiseError(err::TypeMismatch);
        return *n;
    }
    case Variant::Type::Binary: raiseError(err::TypeMismatch);
    case Variant::Type::Date: return v.dateSerial();
    default: return v.numberValue();
    }
}

// A Double, the value most often assigned to a number field, is read here.
Q_ALWAYS_INLINE double numberOf(const Variant& v) {
    return v.type() == Variant::Type::Double ? v.doubleValue() : numberOfAny(v);
}

bool booleanOf(const Variant& v) {
    if (v.type() != Variant::Type::String) return numberOf(v) != 0.0;
    const QString t = v.stringValue().trimmed().toLower();
    static const QStringList yes = {"true", "vero", "yes", "si", QString::fromUtf8("sì"), "on"};
    static const QStringList no = {"false", "falso", "no", "off"};
    if (yes.contains(t)) return true;
    if (no.contains(t)) return false;
    return numberOf(v) != 0.0;
}

double dateSerialOf(const Variant& v) {
    double serial = 0.0;
    if (v.type() == Variant::Type::String) {
        const auto d = parseDateText(v.stringValue());
        if (!d) raiseError(err::TypeMismatch);
        serial = *d;
    } else {
        serial = numberOf(v);
    }
    if (!(serial >= kMinDateSerial && serial <= kMaxDateSerial)) raiseError(err::Overflow);
    return serial;
}

QString timeText(const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); }

QString numberText(double d, int precision) {
    if (d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(qint64(d));
    return QString::number(d, 'g', precision);
}

}  // namespace

std::optional<double> parseNumberText(const QString& text) {
    // [+-] (digits [, or . digits] | , or . digits) [e [+-] digits], ASCII
    // digits only; a whole number of up to 15 digits is read directly.
    const QString t = text.trimmed();
    const qsizetype n = t.size();
    const auto isDigit = [&](qsizetype i) { return i < n && t[i] >= u'0' && t[i] <= u'9'; };
    qsizetype i = 0;
    const bool negative = n > 0 && t[0] == u'-';
    if (n > 0 && (t[0] == u'+' || t[0] == u'-')) ++i;
    const qsizetype wholeStart = i;
    qint64 whole = 0;
    while (isDigit(i)) {
        if (i - wholeStart < 15) whole = whole * 10 + (t[i].unicode() - u'0');
        ++i;
    }
    const qsizetype wholeDigits = i - wholeStart;
    bool plain = wholeDigits > 0 && wholeDigits <= 15;
    if (i < n && (t[i] == u'.' || t[i] == u',')) {
        plain = false;
        ++i;
        const qsizetype fractionStart = i;
        while (isDigit(i)) ++i;
        if (wholeDigits == 0 && i == fractionStart) return std::nullopt;
    } else if (wholeDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        plain = false;
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (!isDigit(i)) return std::nullopt;
        while (isDigit(i)) ++i;
    }
    if (i != n) return std::nullopt;
    if (plain) return negative ? -double(whole) : double(whole);
    QString decimal = t;
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = decimal.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> parseDateText(const QString& text) {
    static const QString time = QStringLiteral("(?:[ T]+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?");
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4}|\\d{2})") + time +
                                             QStringLiteral("$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})[/-](\\d{1,2})[/-](\\d{1,2})") + time +
                                        QStringLiteral("$"));
    static const QRegularExpression timeOnly(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QString t = text.trimmed();
    int day = 30, month = 12, year = 1899, timeGroup = 0;
    QRegularExpressionMatch m;
    if ((m = dayFirst.match(t)).hasMatch()) {
        day = m.captured(1).toInt();
        month = m.captured(2).toInt();
        year = m.captured(3).toInt();
        if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;
        timeGroup = 4;
    } else if ((m = iso.match(t)).hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        timeGroup = 4;
    } else if ((m = timeOnly.match(t)).hasMatch()) {
        timeGroup = 1;
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    QTime clock(0, 0);
    if (!m.captured(timeGroup).isEmpty()) {
        clock = QTime(m.captured(timeGroup).toInt(), m.captured(timeGroup + 1).toInt(),
                      m.captured(timeGroup + 2).isEmpty() ? 0 : m.captured(timeGroup + 2).toInt());
    }
    if (!date.isValid() || !clock.isValid()) return std::nullopt;
    return Variant::serialFromDateTime(QDateTime(date, clock, Qt::UTC));
}

QString textForField(const Variant& v) {
    switch (v.type()) {
    case Variant::Type::String: return v.stringValue();
    case Variant::Type::Boolean: return v.boolValue() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::Date: {
        const QDateTime dt = v.toDateTime();
        QString s = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (dt.time() != QTime(0, 0)) s += QLatin1Char(' ') + timeText(dt.time());
        return s;
    }
    case Variant::Type::Single: return numberText(v.doubleValue(), 7);
    case Variant::Type::Currency: return numberText(v.numberValue(), 15);
    case Variant::Type::Double: return numberText(v.doubleValue(), 15);
    case Variant::Type::Binary: return QString::fromUtf8(v.bytesValue());
    default: return QString::number(v.integerValue());
    }
}

void raiseOverflow() { raiseError(err::Overflow); }

Variant convertAnyForField(const Variant& v, int type) {
    if (v.isEmpty() || v.isNull()) return type == dbType::Boolean ? Variant(false) : Variant::null();
    switch (type) {
    case dbType::Boolean: return Variant(booleanOf(v));
    case dbType::Byte:
    case dbType::Integer:
    case dbType::Long: return wholeForField(numberOf(v), type);
    case dbType::Currency: {
        const double n = numberOf(v);
        if (!(std::fabs(n) <= kMaxCurrency)) raiseError(err::Overflow);
        return Variant::fromCurrency(n);
    }
    case dbType::Single: {
        const double n = numberOf(v);
        if (std::isfinite(n) && std::fabs(n) > FLT_MAX) raiseError(err::Overflow);
        return Variant::fromSingle(float(n));
    }
    case dbType::Double: return Variant::fromDouble(numberOf(v));
    case dbType::Date: return Variant::fromDateSerial(dateSerialOf(v));
    case dbType::Binary:
    case dbType::LongBinary: return v.type() == Variant::Type::Binary ? v : Variant(textForField(v).toUtf8());
    default: return Variant(textForField(v));
    }
}

bool booleanForField(const Variant& v) { return convertForField(v, dbType::Boolean).boolValue(); }

QString textKey(const QString& text) { return jet::textEqualityKey(text); }

Variant readColumn(const SqlStatement& st, int i, int type) {
    const int storage = sqlite3_column_type(st.handle(), i);
    if (storage == SQLITE_NULL) return Variant::null();
    const bool integral = storage == SQLITE_INTEGER;
    const bool numeric = integral || storage == SQLITE_FLOAT;
    switch (type) {
    case dbType::Boolean:
        if (numeric) return Variant(st.real(i) != 0.0);
        break;
    case dbType::Byte:
        if (integral) return Variant::fromByte(quint8(st.int64(i)));
        break;
    case dbType::Integer:
        if (integral) return Variant::fromInteger(qint16(st.int64(i)));
        break;
    case dbType::Long:
        if (integral) return Variant::fromLong(qint32(st.int64(i)));
        break;
    case dbType::Single:
        if (numeric) return Variant::fromSingle(float(st.real(i)));
        break;
    case dbType::Double:
        if (numeric) return Variant::fromDouble(st.real(i));
        break;
    case dbType::Currency:
        if (numeric) {
            if (!(std::fabs(st.real(i)) <= kMaxCurrency)) raiseError(err::Overflow);
            return Variant::fromCurrency(st.real(i));
        }
        break;
    case dbType::Date:
        if (numeric) {
            // Beyond 01/01/100 .. 31/12/9999 the engine has no date.
            if (!(st.real(i) >= -657434.0 && st.real(i) < 2958466.0)) raiseError(err::Overflow);
            return Variant::fromDateSerial(st.real(i));
        }
        break;
    case dbType::Text:
    case dbType::Memo:
    case dbType::Guid: return Variant(st.text(i));
    default: break;
    }
    return st.value(i);
}

}  // namespace kl::db
