#pragma once

#include "platform/base/Variant.h"

#include <QString>

class CampiDiRiga;
namespace kl {
class Recordset;
}

// The values the final-report loaders take from their fields and rows.
namespace rendiconto {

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

// The size of the text column `indice` of `rs`, for the reader of the value
// bound for it (-1 for a memo, which takes any length). A column `rs` lacks
// (-1) raises 3265, as writing it would.
qsizetype misuraTesto(const kl::Recordset& rs, int indice);

// Fields 4 to 8 of a person's record (trainees and teachers alike), each
// read by its reader (CampiDiRiga) for the register's column: the birth
// date "ddmmyyyy" or empty (DataNascita); ComuneNasc, EsteroNasc and
// CittaEsteraNasc as "S" values that fit their columns; Sesso empty, "M" or
// "F". A refused field raises ErroreCampoDiRisposta naming it.
struct NascitaESesso {
    QString nascita;
    kl::Variant comune, estero, cittaEstera;
    QString sesso;
};
NascitaESesso leggiNascitaESesso(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneNascita& colonne);

// Those fields into the current row: the birth date by position into
// DataNascGG (characters 1-2), DataNascMM (3-4) and DataNascAAAA (the last
// four), the empty date as three empty texts.
void scriviNascitaESesso(kl::Recordset& rs, const ColonneNascita& colonne, const NascitaESesso& dati);

// The residence columns of a person's register (ComuneRes, EsteroRes,
// CittaEsteraRes, IndirRes, CAPRes, PrefRes, TelRes), found once by name as
// the birth columns are.
struct ColonneResidenza {
    explicit ColonneResidenza(const kl::Recordset& rs);
    int comune, estero, cittaEstera, indirizzo, cap, prefisso, telefono;
};

// The seven residence fields of a person's record, from field `primo` on
// in the columns' order, each read by its reader for the register's
// column: ComuneRes and EsteroRes without blanks at their ends, the others
// as "S" values. With `dieciZeri` a telephone of ten zeros, the trainees'
// files' way of writing no number, becomes the eight of the register. A
// refused field raises ErroreCampoDiRisposta naming it.
struct Residenza {
    QString comune, estero;
    kl::Variant cittaEstera, indirizzo, cap, prefisso, telefono;
};
Residenza leggiResidenza(const CampiDiRiga& campi, const kl::Recordset& rs, const ColonneResidenza& colonne, int primo,
                         bool dieciZeri);
void scriviResidenza(kl::Recordset& rs, const ColonneResidenza& colonne, const Residenza& dati);

}  // namespace rendiconto
