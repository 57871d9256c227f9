#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QStringView>

#include <optional>

// The values of the external declaration file's fields. Numbers are written
// with "." before the decimals and nothing else: the reading never depends
// on the machine's locale, and neither "1.5" nor "1,5" is read another way.

// The number a field holds: blanks around it, an optional sign, digits with
// at most one "." among or before them; none for any other text (grouping,
// a comma, an exponent, an empty field).
std::optional<double> NumeroDelFile(QStringView testo);

// Whether the value suits the type word: "long", "integer" and "byte" want a
// whole number of 0 or more written without "," or "." (at most 32767 for
// "integer", 255 for "byte"), "single" and "double" a number of 0 or more;
// any other word ("testo", "intero") accepts every value. Null never suits.
bool VerificaTipoValore(const kl::Variant& valore, QStringView tipo);
inline bool VerificaTipoValore(const kl::Variant& valore, const QString& tipo) {
    return VerificaTipoValore(valore, QStringView(tipo));
}
// The same of a text value (as a field of the file is read).
bool VerificaTipoTesto(QStringView testo, QStringView tipo);

// The currency rule of the amount of a B record (field 9). "LIRE": no ","
// and no ".", a whole number. "EURO": no ",", exactly one ".", and it is the
// third character from the end, followed by two digits.
bool VerificaImportoValuta(const QString& valore, const QString& valuta);

// The amount of a B record that passed both rules, in lire and in euro: a
// lire amount as written and divided by 1936.27 (not rounded); a euro amount
// as written and multiplied by 1936.27, rounded to a whole lira (a half to
// the even lira).
struct ImportoImportato {
    double lire = 0;
    double euro = 0;
};
ImportoImportato ImportoDelFile(const QString& valore, const QString& valuta);
