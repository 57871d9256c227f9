#pragma once

#include <QString>

#include "platform/base/Variant.h"

#include <functional>
#include <optional>

// The office where a declaration's receipts can be inspected
// (Spese_Sostenute_SEDEGIUST, read through Qry_Spese_Sostenute_SEDEGIUST)
// and the pupils of the declaration, for the window's activity
// g_IdAttivita and the working-context period. Database errors reach the
// caller.
namespace dichiarazione {

// An office as the window shows it; a Null column reads as the empty text.
// `Prov` is the query's province as it stands (the window shows it
// unchanged).
struct SedeGiustificativi {
    QString IndirSedeGiust;
    QString Denominazione;
    QString Prov;
    QString CodComSedeGiust;
    QString CAPSedeGiust;
    QString TelSedeGiust;
};

// The office proposed for a period without declaration: none during an
// automatic reopening (g_RiaperturaAutomatica); otherwise the last office
// with a known municipality of this period of the dossier, else of any
// period of the dossier, else of any dossier; none when there is none.
std::optional<SedeGiustificativi> SedeGiustPredefinita();

// The office of an existing declaration: the activity's row of the period;
// else the first row of an activity of the dossier (`altraAttivita`); else
// the last row of the query; none when the query is empty.
struct SedeDichiarazione {
    std::optional<SedeGiustificativi> sede;
    bool altraAttivita = false;
};
SedeDichiarazione SedeGiustDichiarazione();

// Adds or edits the activity's office row of the period: municipality
// code, CAP, address and telephone as given, the prefix empty.
void SalvaSedeGiustificativi(const SedeGiustificativi& sede);

// A municipality of Comuni by name (trimmed; letter case ignored; quotes
// are part of the name): the first in the table's order.
struct ComuneTrovato {
    QString CodComune;
    QString Prov;
    QString Cap;
};
std::optional<ComuneTrovato> CercaComuneDenominazione(const QString& nome);

// The pupils typed: a number is rounded to a whole one (a half to the even
// neighbour) and written as Val_Att of items 15-1 and then 16-1 of the
// activity's work copy of the period (a missing row is skipped); a text
// that is not a number writes nothing. `scritta` runs after each row
// written. AppError 6 when the number is out of range.
void ScriviAllieviValAtt(const QString& testo, const std::function<void()>& scritta);

// The period's declaration of the activity (Spese_Sostenute): pupils as
// text (empty when Null), and the amounts, Null when never given.
struct SpeseSostenute {
    QString allievi;
    kl::Variant importo;
    kl::Variant euro;
};
SpeseSostenute LeggiSpeseSostenute();

}  // namespace dichiarazione
