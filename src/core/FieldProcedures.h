#pragma once

#include "platform/base/Variant.h"

#include <QString>

// Reading database fields without tripping on Null, and typing the texts of
// downloaded record lines. The conversions follow the program's Italian
// locale.

// A field as text. Null gives "" for every kind. The kind is lowered first
// (the caller's variable keeps it lowered):
//  "num"  the number with a point as decimal separator, no grouping
//         ("1234.5"); a text is read as an Italian number;
//  "str"  the value's own text form (CStr: "1234,5", "05/03/2009");
//  "date" "dd/mm/yyyy" for a date or a text that reads as one, else "";
//  any other kind gives "".
QString CampoInStringa(const kl::Variant& valore, QString& tipo);
QString CampoInStringa(const kl::Variant& valore, const QString& tipo);

// A field as a number: Null and anything that does not convert give 0.
double CampoInNumero(const kl::Variant& valore);

bool ValoreVero(int valore);

// A text of a downloaded record line as a value of the field's type code:
// "S" the text without blanks around it, "I" Integer, "L" Long, "DBL"
// Double, "B" Byte, "D" Date; any other code an Empty value. An empty text
// gives 0 for "I", "L" and "DBL" and Null for the others. A text that does
// not convert raises AppError (13, or 6 on overflow).
kl::Variant ConvertiValore(const QString& testo, const QString& tipo);
