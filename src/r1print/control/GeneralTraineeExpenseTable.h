#pragma once

// Rebuilds the print table TotaliSpeseGenerali_e_Allievi of KL5500.mdb for
// the current dossier (g_NumPratica): one row per activity that the receipts
// database's SommaVociCorsi lists for the dossier, in the order read, with
// the activity's course data from Corsi, TipoStampa "BOZZA" and four amounts
// in euro summed over its quote shares (QryRiepilogo, on g_dbVX7310 opened
// by the caller), not rounded:
//  - SpeseGenerali: items other than "a" and "c", paid ordinary receipts
//    and flat-rate CIF shares ("000000", paid or not), less the credit
//    notes (paid or not);
//  - SpeseGeneraliAmmissibili: the same recognised, every flat-rate CIF
//    share counting whatever its item;
//  - SpeseAllievi: items "a" and "c", paid ordinary receipts, no credit
//    note subtracted;
//  - SpeseAllieviAmmissibili: the same recognised, less the recognised
//    credit notes of those items (paid or not).
// An empty receipt type or item fails every test made on it. Every row of
// other dossiers goes. The rebuild is one transaction of KL5500.mdb: a
// failure (an activity without its Corsi row: 3021) leaves the table as it
// was and reaches the caller.
void CaricaTotaliSpeseGeneraliAllievi();
