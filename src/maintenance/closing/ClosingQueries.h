#pragma once

#include "platform/base/Variant.h"

#include <QDate>
#include <QString>

#include <array>
#include <bit>

// Small readers shared by the receipts-database steps of the closing
// declaration's download.

// The first value of a sum (or maximum) over the receipts database
// (g_dbVX7310) as a number; 0 when it is Null (no rows).
double SommaRicevute(const QString& sql);
// A sum's value as that number; 0 for Null.
double NumeroDellaSomma(const kl::Variant& somma);

// A number as a key of a hash: equal keys for the same double (its bits),
// as its shortest exact text would be, without writing that text.
QString ChiaveNumero(double numero);
// The four units of that key, for a key written in place.
inline std::array<char16_t, 4> UnitaChiaveNumero(double numero) {
    return std::bit_cast<std::array<char16_t, 4>>(numero);
}
