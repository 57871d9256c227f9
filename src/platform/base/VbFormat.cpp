#include "platform/base/VbFormat.h"

#include "platform/base/AppError.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbDateText.h"
#include "platform/base/VbFormatDate.h"
#include "platform/base/VbFormatNumber.h"
#include "platform/base/VbFormatText.h"
#include "platform/base/VbNumberText.h"

namespace kl {

namespace {

// Named formats that are plain patterns under the Italian settings.
QString namedPattern(const QString& name) {
    struct Named {
        const char* name;
        const char* pattern;
    };
    static const Named table[] = {
        {"Fixed", "0.00"},
        {"Standard", "#,##0.00"},
        {"Percent", "0.00%"},
        {"Scientific", "0.00E+00"},
        {"Currency", "\"€ \"#,##0.00;\"-€ \"#,##0.00"},
        {"Short Date", "dd/mm/yyyy"},
        {"Medium Date", "dd-mmm-yy"},
        {"Long Date", "dddd d mmmm yyyy"},
        {"Short Time", "hh:nn"},
        {"Medium Time", "hh:nn AM/PM"},
        {"Long Time", "hh:nn:ss"},
    };
    for (const Named& n : table) {
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return QString::fromUtf8(n.pattern);
    }
    return QString();
}

bool isNamed(const QString& pattern, const char* name) {
    return pattern.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Yes/No, True/False, On/Off: the value read as a Boolean.
bool booleanNamed(const Variant& value, const QString& pattern, QString* out) {
    static const char* const names[][3] = {{"Yes/No", "Yes", "No"},
                                           {"True/False", "True", "False"},
                                           {"On/Off", "On", "Off"}};
    for (const auto& n : names) {
        if (isNamed(pattern, n[0])) {
            *out = QString::fromLatin1(CBool(value) ? n[1] : n[2]);
            return true;
        }
    }
    return false;
}

// The number a value stands for in a number pattern; false for a text that
// is no number (Format then returns the text unchanged).
bool numberOf(const Variant& value, double* number) {
    if (value.isString()) {
        if (!IsNumeric(value)) return false;
        *number = CDbl(value);
        return true;
    }
    if (value.type() == Variant::Type::Binary) raiseError(err::TypeMismatch);
    *number = value.numberValue();  // Empty is 0, a date its serial
    return true;
}

// The decimal digits Format rounds: those CStr shows for a Single (7) or a
// Double (15), all of a Currency.
bool decimalNumberOf(const Variant& value, formatnumber::Number* number) {
    if (value.type() == Variant::Type::Currency) {
        *number = {value.currencyScaled() < 0, numbertext::currencyDigits(value.currencyScaled())};
        return true;
    }
    double d = 0.0;
    if (!numberOf(value, &d)) return false;
    const int significant = value.type() == Variant::Type::Single ? 7 : 15;
    *number = {d < 0, numbertext::decimalDigits(d, significant)};
    return true;
}

// The serial a value stands for in a date pattern; false for a text that is
// neither a date nor a number.
bool serialOf(const Variant& value, double* serial) {
    if (value.isString() && IsDate(value)) {
        *serial = CDate(value).dateSerial();
        return true;
    }
    return numberOf(value, serial);
}

}  // namespace

QString Format(const Variant& value, const QString& pattern) {
    const QString named = namedPattern(pattern);
    const QString& effective = named.isEmpty() ? pattern : named;
    if (formattext::isTextPattern(effective)) {
        return formattext::format(value.isNull() ? QString() : CStr(value), effective, value.isNull());
    }
    if (value.isNull()) return formatnumber::formatNull(pattern);
    if (pattern.isEmpty()) return CStr(value);

    QString yesNo;
    if (booleanNamed(value, pattern, &yesNo)) return yesNo;
    if (isNamed(pattern, "General Date")) {
        double serial = 0.0;
        return serialOf(value, &serial) ? datetext::generalText(serial) : value.stringValue();
    }
    if (isNamed(pattern, "General Number")) {
        // A Single or a Currency shows the digits it holds, as CStr does.
        if (value.type() == Variant::Type::Single || value.type() == Variant::Type::Currency) return CStr(value);
        double number = 0.0;
        return numberOf(value, &number) ? numbertext::generalText(number) : value.stringValue();
    }
    if (formatdate::isDatePattern(effective)) {
        double serial = 0.0;
        if (!serialOf(value, &serial)) return value.stringValue();
        return formatdate::format(serial, effective);
    }
    formatnumber::Number number;
    if (!decimalNumberOf(value, &number)) return value.stringValue();
    return formatnumber::format(number, effective);
}

}  // namespace kl
