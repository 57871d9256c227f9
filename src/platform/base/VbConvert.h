#pragma once

#include "platform/base/Variant.h"

#include <QString>

namespace kl {

// The original program's value rules, in one place. Every conversion uses the
// fixed Italian locale of ItalianLocale.h ("1.234,56", dd/mm/yyyy), never the
// machine's. Errors are thrown as AppError: 6 overflow, 13 type mismatch,
// 94 invalid use of Null.

// Round half to even to `decimals` places, on doubles (the original's Round).
double roundHalfEven(double value, int decimals = 0);

// Conversions of a value (CStr, CDbl, ...). A text is parsed with the Italian
// separators (CDbl("1.234,5") = 1234.5); Null raises 94, Empty gives 0 or "".
QString CStr(const Variant& v);
double CDbl(const Variant& v);
float CSng(const Variant& v);
qint16 CInt(const Variant& v);    // half to even, overflow outside -32768..32767
qint32 CLng(const Variant& v);    // half to even, overflow outside 32-bit
quint8 CByte(const Variant& v);   // half to even, overflow outside 0..255
double CCur(const Variant& v);    // four decimals, half to even
bool CBool(const Variant& v);
Variant CDate(const Variant& v);  // texts dd/mm/yyyy [hh:nn[:ss]], numbers as serials

// Val: the leading number of a text with a point as decimal separator,
// blanks ignored, &H/&O prefixes; 0 when nothing numeric leads.
double Val(const QString& text);

// IsNumeric / IsDate with the Italian locale.
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v);

// Int (towards minus infinity) and Fix (towards zero); Null stays Null.
Variant Int(const Variant& v);
Variant Fix(const Variant& v);

// Nz(value, default): the value, or the default when Null/Empty.
Variant Nz(const Variant& v, const Variant& valueIfNull = Variant(""));

}  // namespace kl
