#pragma once

struct StatoRendiconti;

// The print driver of the older M-layout R/1: the current M layout's driver
// (its steps, section keys, captions, empty-section messages, pauses and
// the "DEBUG" question "Vuoi stampare solo la sezione 5C?") on this form's
// pages. Section 1 prints the "P" activities under structure "S" and the
// "C" ones under "N"; the overall-data page reads the closing declarations'
// hours and the activities' closing expected values (TotaleValoreAtteso -1
// at the first that has none), and under directive 13 of 2008 or 2009 its
// reported and recognised hours count the principal courses only. The
// one-second pauses block the window, as this form always did. The
// working context's texts are bound values of the queries (the determina
// compared as trimmed text). A whole run of a dossier without its
// QryOperRend row leaves section 2 out. Expects the header data loaded and
// DescrizioneTipoStampa and StampaBozza set. Errors reach the caller.
void StampaModelloR1(StatoRendiconti& stato);

// The driver's overall-data totals (RsStampa, RsOre, RsOreRiconosciute,
// RsAllievi, RsAllieviRiconosciuti, RsValoreAtteso, TotaleValoreAtteso). A
// structure other than "S" and "N" shows the structure message and ends
// the program.
void ApriTotaliDatiComplessivi(StatoRendiconti& stato);
