#pragma once

#include "r1print/current/Sez5ListPages.h"

struct R1PageState;

// Section 5-B of the R/1, "SEZ. 5-B ELENCO DOCENTI (Anagrafica)": the
// teachers of the reported activities by activity and teacher type, four
// blocks a page, each group on pages of its own closed by its "Totale Costo"
// line (hourly cost times hours).

// Walks rsStampa (QryDocCorsi rows of the dossier, by activity, type and
// teacher) from its first row to its end; blocks are numbered through
// g_ContatoreStampaR1 (the driver sets 1), which restarts at each group.
// `conTestata` is always true (the driver's value); `origineX` (twips) moves
// every column. Each page is its own job, asked "Stampare?" in the
// "FUNZIONARIO" run mode only. Any error (of the database, of the printer,
// an hourly cost or hours that are not a number, an empty one included)
// discards the page being printed, ends the section and is shown as
// "Stampa Sez. 5-B ELENCO DOCENTI interrotta: l'elenco stampato è
// incompleto." with "StampaSez5B - number - description" (critical, title
// "Stampa Sez.5-B"); the caller then goes on. Another form passes its own
// `opzioni` (the question; a row without numeric cost or hours printing an
// empty cost and adding 0; errors left to the caller).
void StampaSez5B(R1PageState& stato, bool conTestata = true, int origineX = 0, const OpzioniElencoSez5& opzioni = {});

// The heading of a 5-B page from the current row of rsStampa; the offsets
// become 0 and -510.3 twips.
void StampaTestataSez5B(R1PageState& stato);

// The foot of a 5-B page on the body grid: the rule at 25.6 cm and the
// implementing body's signatures from 26.2 cm.
void SaltoPaginaSez5B(const R1PageState& stato);
