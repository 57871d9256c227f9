#pragma once

#include <QString>

// Rebuilds the print table TotaliSpeseGenerali_e_AllieviB of KL5500.mdb for
// the current dossier: one row per sub-item of the directive's chart of
// expense items (VociSpesaDirettiva of g_CodDiret and g_AnnGest, with
// VociSpesa and SottoVociSpesa, on g_dbVX7310 opened by the caller) with the
// sums of the quote shares (QryRiepilogo) of the dossier's activities
// included in the final report:
//  - ImportoSottoVoce: paid receipts that are not credit notes (an empty
//    type counts as ordinary) less the paid credit notes;
//  - ImportoSottoVoceAmmissibile: the same recognised, less the recognised
//    credit notes paid or not.
// Sub-items whose charged amount is 0 to the cent have no row. The item
// description of the items of `voceCostiIndiretti` ("l": "f" to "i" and
// "l"; "q": "m" to "q") gets its label ("B.1 - " to "B.4 - ", "C - ") unless
// it has none. Every row carries the dossier, AnnGest, CodDiret, an empty
// DenCorso, CostiOperazione 0, TipoStampa g_TipoStampa and the same totals:
// TotaleB/TotaleBR over the other items, TotaleCostiIndiretti/R over the
// item `voceCostiIndiretti`, TotaleBeC/TotaleBeCR their sums (charged and
// recognised), TotaleRicaviA the approved budget (TotalePreventivo).
// A dossier with no reported activity gives an empty table. The rebuild is
// one transaction of KL5500.mdb: a failure leaves the table as it was and
// reaches the caller.
void CaricaTotaliSpeseGeneraliAllieviB(const QString& voceCostiIndiretti);
