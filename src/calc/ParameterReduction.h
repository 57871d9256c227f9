#pragma once

#include <QString>
#include <QtGlobal>

// The reduction of one course's approved parameters under the rules
// "5.8.5.", run by the start-up pass only.

// Reduces the course's approved items (Corsi_Spese_Approvate, every stage):
//   CodDiret 1:          11-1, 12-1, 13-1, 14-1, 15-1   Euro - 0.05
//   CodDiret 33:         2-1, 15-1                      Euro - 0.05
//   CodDiret 2 or 5, "C": 11-1, 11-2, 12-1, 12-2        Euro x 0.985
// with TotEuro = Ore_Spesa x Totale_Allievi x new Euro and Totale_Spesa its
// lire rounded down. Then the dependent item (1: 17-1; 33: 17-2; 2: 10-1;
// 5 "C": 10-1) follows the total of macro group 11 (for 2 and 5 only when
// macro group 16 exceeds it), and for 2 and 5 the client companies are
// split again (AggiornaAziendeDecurtazione) and, for 5, the principal course
// re-totalled. Last, for every course: progress flags reset, partial and
// macro-item maturati rebuilt (TblMaturatiParziali is emptied first), and
// RegoleDecurtParam "5.8.5.". The rebuild maps the items with the course's
// own directive, year and directive structure.
//
// A macro-group total is the sum of TotEuro of the course's items mapped by
// CdC_Ms (the course's directive and year) to the group; when the group
// holds several macro-items, the one with the lowest Cod_Spesa_M is taken.
//
// The whole reduction is one transaction. True when it was made; on any
// failure (a database error, a division by zero, a product of hours and
// trainees beyond 32767, a missing macro-group total after the reduction,
// no item 11-1 for the company split) it shows "number - description" (the
// program's title), every change of the course is undone and the result is
// false; in the "DEBUG" run mode the user may retry it a bounded number of
// times. A rebuild of the maturati that fails (an item without its macro-item
// mapping, or an error trapped by the loaders) shows the loader's own
// message and likewise undoes the whole course, so no course is left with
// maturati that do not follow its new parameters.
bool DecurtaParametriCorso(qint32 IdAttivita, quint8 CodDiret, const QString& TipoAttivita);

// Clears the course's "S" flags: Rendicontato and Certificato become empty,
// CommittentiGestiti and CommittentiGestitiRicon "N"; other values stay.
// Errors reach the caller.
void AzzeraStatiCorso(qint32 IdAttivita);

// Splits the approved amounts (stage 18) of the course's client companies
// again: share11 = Totale11 / AllTot x NumAllievi, share16 likewise; a
// minimum private share (PercMinPrivato of the total) above share16 becomes
// ContribPrivato and the rest ContribPubblico, otherwise the two shares;
// CostoTotale their sum. Unrounded, as the split is later recomputed. A
// zero AllTot raises 11 (6 with a zero total). Errors reach the caller.
void AggiornaAziendeDecurtazione(qint32 IdAttivita, double Totale11, double Totale16, int AllTot);

// Sets each approved item of the course's principal course to the sum of
// TotEuro of the same item (stage 18) over the courses merged into it, and
// Totale_Spesa to its lire rounded half to even. A course with no principal
// changes nothing; an item of the principal that no merged course carries
// is left as it is. Errors reach the caller.
void RicalcolaParametriCorsoPrincipale(qint32 IdAttivita);
