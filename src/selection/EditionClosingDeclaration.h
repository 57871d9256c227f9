#pragma once

#include <QtGlobal>

// The closing declaration (period 99, calendar year g_AnnoSolare) of the
// editions (activities "C") of a dossier, written from their approved
// budget (Corsi_Spese_Approvate) by the "DEBUG" commands of the declaration
// selector.

// Writes, each step on its own: the Spese_Sostenute row (amounts 0, male
// trainees the Totale_Allievi of the first approved row, 0 without one,
// ContribPrivatoEuro Null); a Spese_Sostenute_SEDEGIUST row of placeholder
// data; the Val_Att_e_Ore row of the first approved item (Val_Att its
// Allievi_Valore, Ore its Ore_Spesa); the TblMaturati row of the first
// approved item's macro-item in CdC_Ms of the working-context directive and
// year, with the TotEuro read for Val_Att_e_Ore; the TabGrdMaturatoQR row of
// the first approved item with its short description (parametroEuro its
// Euro, Val_Att its Totale_Allievi, Tot_Spesa its TotEuro, Tot_SpesaPieno
// Null). "First" is the first row each query returns, no order asked. A
// step that fails (no source row, a row the table refuses: a key that
// exists, an empty description) is skipped without a message (the log has
// it) and the next one runs; nothing is deleted first.
void CompilaDPS99Edizione(qint32 IdAttivita);

// Deletes every row of the activity, of any period and calendar year, from
// Spese_Sostenute, Spese_Sostenute_SEDEGIUST, Val_Att_e_Ore, TblMaturati and
// TabGrdMaturatoQR, in this order; a deletion that fails is skipped.
void CancellaDPS99Edizione(qint32 IdAttivita);

// The editions of the working-context dossier: the Corsi rows of NumPratica
// g_NumPratica (the other key columns not looked at) with TipoAttivita "C".
// Errors reach the caller.
QList<qint32> EdizioniPratica();
