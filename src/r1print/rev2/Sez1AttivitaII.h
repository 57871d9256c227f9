#pragma once

#include "r1print/current/Sez1PageFlow.h"

struct StatoRendicontiII;

// This form's section-1 model on the older M-layout form's furniture: the
// first amount group "MATURATO"; each sheet ends with FinePagina; a row
// whose line would reach 19.5 cm (where the foot's row of 20.2 cm of the
// offsets lies) goes to a new sheet, so that no row runs into the foot, and
// a block's label goes with its first row; the officials' block goes to a
// new sheet with all its rows when a sheet holds them; the rows after
// titles without their "Durata" row print in regular type; no note on
// reduced parameters; " approvato " for macro-item 17 under every
// directive; at most 255 macro-items in a project's sums; the blocks below
// the spending table go whole to a new sheet rather than run into the foot.
ModelloSez1 ModelloSez1II(StatoRendicontiII& stato);

// The landscape section-1 pages of the reported activity at the current row
// of RsSezione (a row of Qry_Corsi_Componenti; it is not moved) with the
// courses merged into it: the older M-layout form's activity page drawn on
// this form's model and table, with the " II Revisione" column (its
// headings, its dotted fields on the spending and contribution rows, its
// rules to 26.0 cm). Asks whether the dossier manages client companies once
// per run: the state keeps the answer until CaricaDatiIntestazione empties
// it. The expected value's work table is emptied before and after. A
// structure other than "S" and "N" shows the structure message and ends
// the program. Errors reach the caller.
void StampaSez1Attivita(StatoRendicontiII& stato);
