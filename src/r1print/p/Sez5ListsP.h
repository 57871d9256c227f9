#pragma once

struct StatoStampaR1P;

// The lists of section 5 of the P form, on the rows the state opened in
// rsStampa (apriElencoAllievi, apriElencoDocenti,
// apriAttivitaNonRendicontate), with the P form's own values for the shared
// lists (PFormOptions.h). Each page is a print job of its own; nothing is
// trapped: database and printer errors reach the caller.

// 5-A "ELENCO ALLIEVI": five trainees a page, each activity on pages of its
// own with its total cost; no page asks.
void StampaSez5AElencoAllievi(StatoStampaR1P& stato);

// The 5-A annex "RIEPILOGO COMMITTENTI": a page per reported activity of
// the dossier with its client companies' hours, trainees and costs; an
// activity whose companies pass the signature rule goes on on a further
// page. No page asks.
void StampaSez5ARiepilogoCommittenti(StatoStampaR1P& stato);

// 5-B "ELENCO DOCENTI": four teachers a page, by activity and teacher type,
// each group with its total cost; no page asks.
void StampaSez5BElencoDocenti(StatoStampaR1P& stato);

// 5-C "ELENCO ATTIVITA' NON RENDICONTATE": 48 activities a page, numbers
// printed after the sign's blank; each page asks "Stampare?" in the
// "FUNZIONARIO" and "DEBUG" run modes, No discarding it.
void StampaSez5CAttivitaNonRendicontate(StatoStampaR1P& stato);
