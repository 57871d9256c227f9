#pragma once

#include "platform/base/Variant.h"
#include "platform/db/DbConstants.h"

#include <QString>

#include <cmath>

#include <optional>

namespace kl::db {

class SqlStatement;

// The fixed rules by which a value assigned to a field becomes a value of the
// field's type. They never depend on the machine's locale:
//  - numbers in texts take a point (or a lone comma) as decimal separator,
//    with no thousands separators ("1234.5", "1234,5", " -3 ", "1e3");
//  - dates in texts are day first, as the program writes them
//    ("31/12/2009", "31-12-2009", "31.12.09", with an optional "hh:nn[:ss]"),
//    or ISO ("2009-12-31[ hh:nn:ss]");
//  - whole types round half to even; a value outside the type's range is an
//    overflow (6); a text that does not convert is a type mismatch (13);
//  - numbers written into text fields use a point; dates "dd/mm/yyyy" with
//    " hh:nn:ss" when they carry a time.
// Empty and Null give Null, except in a Yes/No field, which is never Null in
// the engine: there they give False.
inline Variant convertForField(const Variant& value, int fieldType);
// The same for any value and type: convertForField's own part for all but
// a Double into a whole field.
Variant convertAnyForField(const Variant& value, int fieldType);
// A number into a whole field (Byte, Integer, Long): rounded half to even;
// outside the type's range, or not a number, 6 (overflow).
inline Variant wholeForField(double number, int fieldType);
[[noreturn]] void raiseOverflow();

// The range of dates the engine stores: 1/1/100 to 31/12/9999.
namespace dateRange {
constexpr double kMinDateSerial = -657434.0;
constexpr double kMaxDateSerial = 2958465.999999;
}  // namespace dateRange

// Whether convertForField would give back the value unchanged: Null in a
// field other than Yes/No, or a value already of the field's type (a date
// within the engine's range; never Currency, which it rounds again). Asked
// at every value assigned to a field, so written here to be inlined.
inline bool holdsFieldType(const Variant& v, int type) {
    using T = Variant::Type;
    switch (v.type()) {
    case T::Null: return type != dbType::Boolean;
    case T::Boolean: return type == dbType::Boolean;
    case T::Byte: return type == dbType::Byte;
    case T::Integer: return type == dbType::Integer;
    case T::Long: return type == dbType::Long;
    case T::Single: return type == dbType::Single;
    case T::Double: return type == dbType::Double;
    case T::Date:
        return type == dbType::Date && v.dateSerial() >= dateRange::kMinDateSerial &&
               v.dateSerial() <= dateRange::kMaxDateSerial;
    case T::Binary: return type == dbType::Binary || type == dbType::LongBinary;
    case T::String:
        // Every type but the numbers and dates (Boolean to Date) and bytes
        // takes a text as it is.
        return !(type >= dbType::Boolean && type <= dbType::Date) && type != dbType::Binary &&
               type != dbType::LongBinary;
    default: return false;
    }
}

// The number a text holds by the rules above, if any.
std::optional<double> parseNumberText(const QString& text);
// The date serial a text holds by the rules above, if any.
std::optional<double> parseDateText(const QString& text);
// The text a value becomes in a text field.
QString textForField(const Variant& value);
// The truth a value becomes in a Yes/No field (Null and empty are No).
bool booleanForField(const Variant& value);
// The key under which texts that the engine's comparisons (of Text and Memo
// columns, of a criteria's literals) take as equal are one: letter case
// aside, accents and blanks counted.
QString textKey(const QString& text);

// Reads column i of the current row as a value of the field type (0 for a
// column of no known type: the value as SQLite holds it). A Currency or date
// outside its type's range is 6 (overflow).
Variant readColumn(const SqlStatement& st, int i, int fieldType);

// Written here to be inlined: a Double into a whole field is the value most
// often assigned.
Q_ALWAYS_INLINE Variant wholeForField(double number, int fieldType) {
    const double n = std::nearbyint(number);  // half to even
    switch (fieldType) {
    case dbType::Byte:
        if (!(n >= 0 && n <= 255)) raiseOverflow();
        return Variant::fromByte(quint8(n));
    case dbType::Integer:
        if (!(n >= -32768 && n <= 32767)) raiseOverflow();
        return Variant::fromInteger(qint16(n));
    default:
        if (!(n >= -2147483648.0 && n <= 2147483647.0)) raiseOverflow();
        return Variant::fromLong(qint32(n));
    }
}

Q_ALWAYS_INLINE Variant convertForField(const Variant& value, int fieldType) {
    if (value.type() == Variant::Type::Double && fieldType >= dbType::Byte && fieldType <= dbType::Long)
        return wholeForField(value.doubleValue(), fieldType);
    return convertAnyForField(value, fieldType);
}

}  // namespace kl::db
