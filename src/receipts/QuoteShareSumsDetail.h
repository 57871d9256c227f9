#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// The building blocks of the quote-share sums (QuoteShareSums.h), shared
// with the totals by activity kind.
namespace quote_share_sums {

// Whose shares a sum counts: the activity alone; the activity with its
// group (joined to Corsi: Corsi.IdAttivita or Corsi.IdCorsoPrincipale is
// the activity); the course group (IdAttivita among the Corsi rows whose
// IdCorsoPrincipale is the activity).
enum class Attivita { Sola, ConGruppo, GruppoCorsi };

// The group rule: AttivitaConAccorpatiDaConsiderare or
// CorsoPrincipaleConAccorpati (both asked, in this order).
bool regolaGruppo(qint32 IdAttivita);

// The two halves of a net paid sum of `importo` (a GiustifCorsi column) on
// g_cnVX7310: `normali` the sum over the paid normal shares (Null when none
// matches), `noteCredito` the sum over the paid credit-note shares, read
// only when `normali` is not Null (Null otherwise, or when none matches).
// `filtroExtra`, when given, is added to both queries.
struct PartiSomma {
    kl::Variant normali;
    kl::Variant noteCredito;
};
PartiSomma sommePagate(const QString& importo, Attivita attivita, qint32 IdAttivita,
                       const QString& filtroExtra = QString());

// normali - noteCredito, 0 when normali is Null; with `arrotonda`, each half
// rounded to cents (half to even) before the subtraction.
double nettoPagato(const PartiSomma& parti, bool arrotonda = false);

}  // namespace quote_share_sums
