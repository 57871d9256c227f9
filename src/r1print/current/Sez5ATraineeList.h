#pragma once

#include "r1print/current/Sez5ListPages.h"

#include "platform/base/Variant.h"

struct R1PageState;

// Section 5-A of the R/1, "SEZ. 5-A (Allegato) ELENCO ALLIEVI": the
// trainees of the reported activities, five blocks a page, each activity on
// pages of its own closed by its "Totale Costo Allievi" (hourly cost times
// attendance hours, Null counting 0, summed unrounded).

// Walks rsStampa (QryAllCorsi rows of the dossier, by activity and trainee)
// from its first row to its end; blocks are numbered through
// g_ContatoreStampaR1 (the driver sets 1), which restarts at each activity.
// `conTestata` is always true (the driver's value); `origineX` (twips) moves
// every column. Each page is its own job, asked "Stampare?" in the
// "FUNZIONARIO" run mode only. Nothing for an empty recordset. Errors of the
// database and the printer reach the caller. Another form passes its own
// `opzioni` (the question, the note on attendance hours, the cost of a row
// without numeric hours or hourly cost).
void StampaSez5A(R1PageState& stato, bool conTestata = true, int origineX = 0, const OpzioniElencoSez5& opzioni = {});

// The heading of a 5-A page from the current row of rsStampa; the offsets
// become 0 and -510.3 twips.
void StampaTestataSez5(R1PageState& stato, bool conTestata = true);

// The foot of a 5-A page on the body grid: the rule at 24.9 cm, the note
// "Nota: le ore di presenza sono riferite all'intero progetto formativo"
// when `idAttivita` (the activity of the row the list stands on as the page
// closes; Null past the last row) is a course merged under directive 13,
// and the implementing body's signatures from 25.5 cm.
void StampaNotaOrePresenza(const R1PageState& stato, const kl::Variant& idAttivita);
