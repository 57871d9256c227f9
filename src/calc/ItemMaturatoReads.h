#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <memory>

namespace kl {
class Recordset;
}

// What the maturato calculators share: Null-propagating products, the reads
// of the declared and approved rows, and the anomaly message.
namespace item_maturato_detail {

// The product of the factors in the order given; Null as soon as one is Null
// (an empty stored value makes the result empty, not a failure).
kl::Variant prodotto(std::initializer_list<kl::Variant> fattori);

// A value added to a running double sum: a Null raises 94.
double termine(const kl::Variant& valore);

// The declared row of the item in `query` (a stored query of the declared
// values); the year is in the filter when `conAnno`. Ordered by year: with
// year 0 several years can match and the first one counts.
std::unique_ptr<kl::Recordset> rigaDichiarata(const QString& query, qint32 idAttivita, int annoSolare, bool conAnno,
                                              int quadrimestre, int codGruppo, int codSpesa);

// The approved rows of the item, of every stage, the lowest stage first
// (several stages can match; the first one counts). Reading a field when
// there is none raises 3021.
std::unique_ptr<kl::Recordset> rigaApprovata(qint32 idAttivita, int codGruppo, int codSpesa);

// The course duration DurataAnnOre as a whole number: no row 3021, Null 94.
qint32 durataCorso(qint32 idAttivita);

// Calls `riga` for each declared row of the courses merged into the activity
// (Val_Att_e_Ore joined to Corsi: IdCorsoPrincipale the activity,
// ProgrAccorp > 0) for the period and item; the year is in the filter when
// `conAnno`. The recordset gives IdAttivita, Val_Att, Ore and DurataAnnOre.
void perRigaAccorpati(qint32 idAttivita, int annoSolare, bool conAnno, int quadrimestre, int codGruppo, int codSpesa,
                      const std::function<void(const kl::Recordset&)>& riga);

// The sum of TotEuro of the merged courses' approved rows (stage 18) of the
// item; an empty TotEuro raises 94.
double sommaTotEuroAccorpati(qint32 idAttivita, int codGruppo, int codSpesa);

// "ANOMALIA: codice conteggio ... non riconosciuto ..." (critical, "KL5500").
void anomaliaCodiceConteggio(const kl::Variant& codice, int codGruppo, int codSpesa);

}  // namespace item_maturato_detail
