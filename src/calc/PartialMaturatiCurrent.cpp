#include "calc/PartialMaturati.h"

#include "calc/PartialMaturatiSupport.h"
#include "core/Globals.h"
#include "receipts/QuoteSharePredicates.h"

using partial_maturati_detail::caricaChiusura;

bool CaricaMaturatiParziali() {
    const qint32 idAttivita = g_IdAttivita;
    return caricaChiusura(
        QStringLiteral("CaricaMaturatiParziali"), idAttivita,
        [idAttivita] { return AttivitaConAccorpatiDaConsiderare(idAttivita); },
        partial_maturati_detail::kTitoloMappaMancante);
}
