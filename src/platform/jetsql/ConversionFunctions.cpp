// CStr, Format, Val, CLng... on the value rules.

#include "platform/jetsql/Functions.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/jetsql/JetErrors.h"
#include "platform/jetsql/SqlValues.h"

#include <cmath>

namespace kl::jet {
namespace {

// The translator passes 1 when the value is known to be a Date: SQLite holds
// dates as plain numbers, so the flag restores the date for CStr and Format.
Variant withDateFlag(const Variant& v, const Variant& flag) {
    if (flag.numberValue() != 0 && v.isNumber()) return Variant::fromDateSerial(v.numberValue());
    return v;
}

Variant cstrFn(const std::vector<Variant>& a) { return Variant(CStr(withDateFlag(a[0], a[1]))); }

// A value the translator knows to be a Date, as text: what the engine puts
// in a Text field given a date, and what & joins. Null stays Null.
Variant dateTextFn(const std::vector<Variant>& a) { return Variant(CStr(withDateFlag(a[0], Variant(1)))); }

Variant formatFn(const std::vector<Variant>& a) {
    // A Null formats to Null in a query, so that Null propagates.
    if (a[0].isNull()) return Variant::null();
    return Variant(Format(withDateFlag(a[0], a[2]), a[1].isNull() ? QString() : CStr(a[1])));
}

Variant valFn(const std::vector<Variant>& a) {
    if (a[0].isNull()) raiseError(kl::err::InvalidUseOfNull);
    if (a[0].isNumber()) return Variant::fromDouble(a[0].numberValue());
    return Variant::fromDouble(Val(CStr(a[0])));
}

Variant clngFn(const std::vector<Variant>& a) { return Variant::fromLong(CLng(a[0])); }
Variant cintFn(const std::vector<Variant>& a) { return Variant::fromInteger(CInt(a[0])); }
Variant cbyteFn(const std::vector<Variant>& a) { return Variant::fromByte(CByte(a[0])); }
Variant cdblFn(const std::vector<Variant>& a) { return Variant::fromDouble(CDbl(a[0])); }
Variant csngFn(const std::vector<Variant>& a) { return Variant::fromSingle(CSng(a[0])); }
Variant ccurFn(const std::vector<Variant>& a) { return Variant::fromCurrency(CCur(a[0])); }
Variant cboolFn(const std::vector<Variant>& a) { return Variant(CBool(a[0])); }
Variant cdateFn(const std::vector<Variant>& a) { return CDate(a[0]); }

Variant datevalueFn(const std::vector<Variant>& a) {
    return Variant::fromDateSerial(std::trunc(CDate(a[0]).dateSerial()));
}

Variant strFn(const std::vector<Variant>& a) {
    // Str: a point for decimals, a leading blank where a minus sign would stand.
    const double v = CDbl(a[0]);
    QString s = (std::fabs(v) < 1e15 && v == std::trunc(v)) ? QString::number(qint64(v))
                                                            : QString::number(v, 'g', 15).toUpper();
    // Str(0.5) is " .5": no zero before the point.
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return Variant(v < 0 ? s : u' ' + s);
}

// Like the value rules, the conversions refuse Null (94); Format and Str
// give Null for Null.
const ScalarDefinition kConversions[] = {
    {"jet_cstr", 2, cstrFn, false, true},           {"jet_format", 3, formatFn, false, true},
    {"jet_datetext", 1, dateTextFn, true, true},    {"jet_val", 1, valFn, false, true},
    {"jet_clng", 1, clngFn, false, true},           {"jet_cint", 1, cintFn, false, true},
    {"jet_cbyte", 1, cbyteFn, false, true},         {"jet_cdbl", 1, cdblFn, false, true},
    {"jet_csng", 1, csngFn, false, true},           {"jet_ccur", 1, ccurFn, false, true},
    {"jet_cbool", 1, cboolFn, false, true},         {"jet_cdate", 1, cdateFn, false, true},
    {"jet_datevalue", 1, datevalueFn, false, true}, {"jet_str", 1, strFn, true, true},
};

}  // namespace

void registerConversionFunctions(sqlite3* db) {
    for (const ScalarDefinition& d : kConversions) registerScalar(db, d);
}

}  // namespace kl::jet
