#pragma once

#include <QString>

// The currency rule of downloaded amounts: an amount sent in lire is kept in
// lire as sent and in euro divided by 1936.27 without rounding; an amount
// sent in euro is kept in euro and in lire multiplied by 1936.27 and rounded
// to a whole lira (a half goes to the even number).

struct ImportoLireEuro {
    double lire = 0;
    double euro = 0;
};

constexpr double kLirePerEuro = 1936.27;

// True when the currency field of a downloaded line means lire: empty or
// "*L".
bool ValutaInLire(const QString& valuta);

// The number an amount text stands for: with a comma, the comma is the
// decimal separator and points group digits ("1.234,50"); otherwise the
// first point is the decimal separator ("12.50"); otherwise a whole number.
// A text that is not a number raises 13.
double ValoreImportoScaricato(const QString& testo);

// Both columns of one amount text by the rule above.
ImportoLireEuro ConvertiImportoScaricato(const QString& testo, const QString& valuta);
