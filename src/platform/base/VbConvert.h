#pragma once

#include "platform/base/Variant.h"

#include <QString>

namespace kl {

// The original program's value rules, in one place. Every conversion uses the
// fixed Italian locale of ItalianLocale.h ("1.234,56", dd/mm/yyyy), never the
// machine's. Errors are thrown as AppError: 6 overflow, 13 type mismatch,
// 94 invalid use of Null.

// Round half to even to `decimals` places, on doubles (the original's Round):
// the value is scaled by 10^decimals and an exact binary half goes to the even
// neighbour, so roundHalfEven(0.125, 2) = 0.12 and roundHalfEven(1.005, 2) = 1
// (1.005 is just below the half in binary). Negative decimals raise 5.
// Format rounds differently (halves away from zero): see VbFormat.h.
double roundHalfEven(double value, int decimals = 0);

// Conversions of a value (CStr, CDbl, ...). Null raises 94, Empty gives 0 or "".
//
// CStr: numbers in their general form with up to 15 significant digits
// (7 for Single), the decimal comma and no grouping ("1234,5", "0,3",
// "1E+15"); Booleans "True"/"False"; dates "dd/mm/yyyy", a time alone
// (day zero) "hh.mm.ss", both "dd/mm/yyyy hh.mm.ss" (the point is the Italian
// time separator).
QString CStr(const Variant& v);
// CDbl: a text is read with the Italian separators: "1.234,5" = 1234.5, the
// point groups thousands wherever it stands ("1.5" = 15), blanks around it,
// a leading sign, an exponent, "&H"/"&O" whole numbers; anything else is 13.
double CDbl(const Variant& v);
float CSng(const Variant& v);
qint16 CInt(const Variant& v);   // half to even, overflow outside -32768..32767
qint32 CLng(const Variant& v);   // half to even, overflow outside 32-bit
quint8 CByte(const Variant& v);  // half to even, overflow outside 0..255
double CCur(const Variant& v);   // four decimals, half to even
// CBool: numbers other than 0 are True; texts "True"/"False" and the Italian
// "Vero"/"Falso" (any case), or a number text; any other text is 13.
bool CBool(const Variant& v);
// CDate: texts day first, dd/mm/yyyy [hh.mm[.ss]] (see VbDateText.h: "/" or
// "-", one- or two-digit years 1930-2029, "." or ":" in times, "00.00.00" is
// day zero); numbers are serials (outside 01/01/100..31/12/9999: overflow).
Variant CDate(const Variant& v);

// Val: the leading number of a text with a point as decimal separator,
// blanks, tabs and line feeds ignored anywhere, &H/&O prefixes ("&HFFFF" is
// -1); stops at the first character that cannot continue the number
// (Val("12,5") = 12); 0 when nothing numeric leads.
double Val(const QString& text);

// IsNumeric: Empty, Booleans, numbers and texts CDbl reads; not dates or Null.
// IsDate: dates and texts CDate reads; not numbers.
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v);

// Int (towards minus infinity) and Fix (towards zero), keeping the value's
// type (a text gives a Double, a Boolean an Integer); Null stays Null.
Variant Int(const Variant& v);
Variant Fix(const Variant& v);

// Nz(value, default): the value, or the default when Null/Empty.
Variant Nz(const Variant& v, const Variant& valueIfNull = Variant(""));

}  // namespace kl
