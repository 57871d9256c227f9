#pragma once

#include <QString>

struct StatoStampaIIP;

// The lists of section 5 of the form, on portrait sheets, each page a print
// job of its own asking "Stampare?" in the "FUNZIONARIO" and "DEBUG" run
// modes (No discards that page, its number used up). The print run opens
// each list's rows in rsStampa and sets g_ContatoreStampaR1 to 1 before 5-A
// and 5-B; each list walks rsStampa from its first row to its end (nothing
// for an empty one) and raises NumPagina once a page. `origineX` (twips, the
// print run passes 0) moves the columns. The lists are the second revision's
// (OpzioniElencoSez5II): no note on attendance hours, a missing cost figure
// counting 0 in 5-A and stopping 5-B with its message, a page's heading
// printed once at a change of activity or group, and 5-B's telephone with
// "/" after a prefix.

// "SEZ. 5-A (Allegato) ELENCO ALLIEVI": the enrolments of QryAllCorsi, five
// seven-line blocks a page, withdrawn trainees and listeners among them,
// each activity on pages of its own with its "Totale Costo Allievi" (hourly
// cost times attendance hours, a missing figure counting 0) on its last
// page. Leaves the margins at 0 and -396.9 for the annex. Errors reach the
// caller.
void StampaSez5AAllievi(StatoStampaIIP& stato, int origineX = 0);
// The heading of a 5-A page from rsStampa's current row (margins 0 and
// -510.3 twips).
void StampaTestataSez5A(StatoStampaIIP& stato);
// The rule at 24.9 cm and the signatures from 25.5 cm of the margins.
void StampaFirmaSez5A(const StatoStampaIIP& stato);

// "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI": a page per reported activity
// of g_NumPratica, or the chosen one (AttivitaScelta), under structure "S"
// the merged ones only, by ProgrAttivita and ProgrAccorp; each client
// company at stage 60 by its key with the hours, number and cost of its
// trainees who are not listeners (a Null sum printed empty and counted 0),
// then the activity's hours total. Companies that would pass the closing
// rule go on on a new page under the page header and the activity's
// heading. The margins stay as the trainee list left them. Errors reach the
// caller.
void StampaRiepilogoCommittenti(StatoStampaIIP& stato, int x = 0);

// "SEZ. 5-B ELENCO DOCENTI (Anagrafica)": the teachers of QryDocCorsi, four
// blocks a page with the experience text wrapped at 115 characters, a group
// per activity and teacher type on pages of its own closed by its "Totale
// Costo" line with the type's plural (DescrizionePluraleTipoDocente). Any
// error (an hourly cost or hours that are no number among them) discards
// the page being printed, ends the section and is shown naming section
// 5-B; the caller then goes on.
void StampaSez5BDocenti(StatoStampaIIP& stato, int origineX = 0);
// The heading of a 5-B page from rsStampa's current row.
void StampaTestataSez5B(StatoStampaIIP& stato);
// The rule at 25.6 cm and the signatures from 26.2 cm of the margins.
void StampaFirmaSez5B(const StatoStampaIIP& stato);
// A teacher type's description with its last character replaced by "I";
// "" for a type without a row or with an empty description.
QString DescrizionePluraleTipoDocente(int tipoDocente);

// "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE": the Corsi rows
// not reported, 48 a page, the merge number printed as a number (" 0 "),
// each page closed by ChiudiPagina (SaltoPaginaSez5). A draft of the blank
// module (StampaBozza and g_StampaModuloVuoto) prints the heading page
// only. A group and operator code longer than 8 characters together, or a
// convention or directive longer than 5, print without padding. Errors
// reach the caller.
void StampaSez5C(StatoStampaIIP& stato);
// The heading of a 5-C page; records the columns' starts.
void IntestazioneSez5C(StatoStampaIIP& stato);
