#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <span>

namespace kl {
class Recordset;
}

// The values the final-report loaders take from their fields and rows.
namespace rendiconto {

// The field without blanks at its ends (an empty field gives "").
kl::Variant senzaSpazi(const QString& campo);
// ConvertiValore "S": Null for an empty field, else without blanks at its
// ends.
kl::Variant testoS(const QString& campo);
// A column of the current row as text ("" for Null).
QString colonna(const kl::Recordset& rs, const char16_t* nome);

// The birth and sex columns of a person's register, found once by name
// for all the lines written into one recordset: -1 for a column it lacks,
// which raises 3265 when written, as its name would.
struct ColonneNascita {
    explicit ColonneNascita(const kl::Recordset& rs);
    int giorno, mese, anno, comune, estero, cittaEstera, sesso;
};

// Fields 4 to 8 of a person's record (trainees and teachers alike) into the
// current row: the birth date "ddmmyyyy" without blanks at its ends by
// position into DataNascGG (characters 1-2), DataNascMM (3-4) and
// DataNascAAAA (the last four); ComuneNasc, EsteroNasc, CittaEsteraNasc
// through testoS; Sesso without blanks at its ends.
void scriviNascitaESesso(kl::Recordset& rs, std::span<const QString> campi);
// The same into the columns found before.
void scriviNascitaESesso(kl::Recordset& rs, const ColonneNascita& colonne, std::span<const QString> campi);

}  // namespace rendiconto
