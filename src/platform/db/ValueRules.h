#pragma once

#include "platform/base/Variant.h"

#include <QString>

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
Variant convertForField(const Variant& value, int fieldType);
// Whether convertForField would give back the value unchanged: Null in a
// field other than Yes/No, or a value already of the field's type (a date
// within the engine's range; never Currency, which it rounds again).
bool holdsFieldType(const Variant& value, int fieldType);

// The number a text holds by the rules above, if any.
std::optional<double> parseNumberText(const QString& text);
// The date serial a text holds by the rules above, if any.
std::optional<double> parseDateText(const QString& text);
// The text a value becomes in a text field.
QString textForField(const Variant& value);
// The truth a value becomes in a Yes/No field (Null and empty are No).
bool booleanForField(const Variant& value);

// Reads column i of the current row as a value of the field type (0 for a
// column of no known type: the value as SQLite holds it). A Currency or date
// outside its type's range is 6 (overflow).
Variant readColumn(const SqlStatement& st, int i, int fieldType);

}  // namespace kl::db
