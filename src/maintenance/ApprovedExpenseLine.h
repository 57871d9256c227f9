#pragma once

#include "core/RecordLayout.h"
#include "platform/base/Variant.h"

#include <QString>

#include <array>

namespace kl {
class Recordset;
}

// The layout of a line of kl_spese.txt (core/RecordLayout.h): field k
// carries the Corsi_Spese_Approvate column at entry k - 1. The amounts of
// fields 6 and 8 are in the currency of field 10 (ValutaInLire, LireEuro.h):
// in euro they are the Euro and TotEuro named here, in lire Parametro_Spesa
// and Totale_Spesa; the other currency's columns follow by the rule. The
// loader reads the file by these entries, and whatever writes it writes it
// by the same.
inline constexpr auto kTracciatoSpese = kl::layout::tracciato<10>({{1, u"IdAttivita"},
                                                                   {2, u"Cod_Gruppo"},
                                                                   {3, u"Cod_Spesa"},
                                                                   {4, u"StatoAvanzamentoSpesa"},
                                                                   {5, u"IdCorsoPrincipale"},
                                                                   {6, u"Euro"},
                                                                   {7, u"Allievi_Valore"},
                                                                   {8, u"TotEuro"},
                                                                   {9, u"Ore_Spesa"}});
// The field of the amounts' currency.
inline constexpr int kCampoValutaSpese = 10;

// The fields one kl_spese.txt line writes into a row with the columns of
// Corsi_Spese_Approvate (that table or its work copy TempSpeseNew), found in
// the recordset once for all the lines of a load.
class CampiSpesaScaricata {
public:
    explicit CampiSpesaScaricata(const kl::Recordset& rs);

    // Writes the fields of the line (entry k - 1 = field k) into the row
    // being added or edited, in this order: IdAttivita, Cod_Gruppo,
    // Cod_Spesa, StatoAvanzamentoSpesa (fields 1 to 4, without blanks at
    // their ends when chiaveSenzaSpazi), IdCorsoPrincipale (5), then the
    // amounts of fields 6 and 8 by the downloaded currency rule (field 10)
    // into Parametro_Spesa and Euro, Allievi_Valore (7), Totale_Spesa and
    // TotEuro, Ore_Spesa (9). Each field is read first by its kind's reader:
    // fields 1 to 5 and 7 whole numbers from 0 to their column's maximum,
    // fields 6, 8 and 9 decimals of the files' forms, never negative, none
    // of them empty, field 10 empty, "*L", "*E" or "E"; a field refused
    // raises ErroreCampoDiRisposta naming it, kl_spese.txt and the service
    // DATIPRATICHE, before the row changes. The other errors are the
    // recordset's (3265 for a missing field). Does not save the row. `cifreChiave`, when given, holds
    // the values of fields 1 to 4, each of plain digits (as
    // ricarica_scarico::chiaveDeiCampi read them): they are not read again.
    void scrivi(kl::Recordset& rs, const std::array<QString, 51>& c, bool chiaveSenzaSpazi,
                const double* cifreChiave = nullptr) const;

    // Reads the key of the line (fields 1 to 4), for the row to be looked
    // for by it: each a whole number from 0 to its column's maximum, or
    // ErroreCampoDiRisposta naming it (scrivi reads it too). Gives the four
    // values as read.
    std::array<qint64, 4> leggiChiave(const std::array<QString, 51>& c) const;

private:
    struct Campo {
        int posizione = -1;
        int tipo = 0;           // the field's type
        bool numerico = false;  // a number type: plain digits go as their value
    };
    static Campo trova(const kl::Recordset& rs, const char16_t* nome);
    static kl::Variant valore(const Campo& campo, const QString& testo);
    // The value of plain digits for a number field.
    static kl::Variant valoreDiCifreLette(const Campo& campo, double n);
    // A key, code or count of the field for `colonna`: a whole number from
    // 0 to the field's maximum, or the refusal naming it.
    static qint64 intero(const Campo& campo, const char16_t* colonna, const QString& testo);

    Campo idAttivita_, codGruppo_, codSpesa_, stato_, idCorsoPrincipale_, parametro_, euro_, allievi_, totale_,
        totEuro_, ore_;
};
