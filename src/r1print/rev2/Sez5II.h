#pragma once

#include "r1print/current/Sez5ListPages.h"

#include <QtGlobal>

#include <optional>

struct R1PageState;
struct StatoRendicontiII;

// The lists of section 5 of the form, on portrait sheets, each page a print
// job of its own asking "Stampare?" in the "FUNZIONARIO" and "DEBUG" run
// modes (No discards that page, its number used up). The driver opens each
// list's rows in RsSezione and sets g_ContatoreStampaR1 to 1 before 5-A and
// 5-B; each list walks RsSezione from its first row to its end (nothing for
// an empty one) and raises NumeroPagina once a page. `x` (twips, the driver
// passes 0) moves the columns.

// This form's values for the shared trainee and teacher lists: the question
// in both run modes, no note on attendance hours, a missing cost figure
// counting 0 in 5-A and stopping 5-B with its message, a page's heading
// printed once at a change of activity or group, and 5-B's telephone with
// "/" after a prefix.
OpzioniElencoSez5 OpzioniElencoSez5II();

// The client-company annex of 5-A on a portrait sheet, as both layouts of
// the second revision print it: the question in both run modes, the
// dossier's companies without its key, on a page of its own after the
// trainee list, of the chosen activity alone when `attivita` holds one.
void StampaRiepilogoCommittentiSez5AII(R1PageState& stato, int x, std::optional<qint32> attivita);

// The list of the activities not reported as both layouts print it: signed
// numbers, the blank module's heading alone; the page number at
// `xNumeroPagina` cm of the sheet (the P form's 10.0, the M form's 10.6).
void StampaSez5CII(R1PageState& stato, double xNumeroPagina = 10.0);

// "SEZ. 5-A (Allegato) ELENCO ALLIEVI": the enrolments of QryAllCorsi, five
// seven-line blocks a page, each activity on pages of its own with its
// "Totale Costo Allievi" (hourly cost times attendance hours, a missing
// figure counting 0) on its last page. Leaves the offsets at 0 and -396.9
// for the annex. Errors reach the caller.
void StampaElencoAllieviSez5A(StatoRendicontiII& stato, int x = 0);
// The heading of a 5-A page from RsSezione's current row (offsets 0 and
// -510.3 twips).
void StampaIntestazioneSez5A(StatoRendicontiII& stato);
// The rule at 24.9 cm and the signatures from 25.5 cm of the list's offsets.
void StampaChiusuraPaginaSez5A(const StatoRendicontiII& stato);

// "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI": a page per reported activity
// of g_NumPratica, or the chosen one (AttivitaScelta), under structure "S"
// the merged ones only, by ProgrAttivita and ProgrAccorp; each client
// company at stage 60 by its key with the hours, number and cost of its
// trainees who are not auditors (a Null hours sum printed empty and counted
// 0), then the activity's hours total. Companies that would pass the
// closing rule go on on a new page under the page header and the
// activity's heading. Errors reach the caller.
void StampaRiepilogoCommittentiSez5A(StatoRendicontiII& stato, int x = 0);

// "SEZ. 5-B ELENCO DOCENTI (Anagrafica)": the teachers of QryDocCorsi, four
// blocks a page with the experience text wrapped at 115 characters, a group
// per activity and teacher type on pages of its own closed by its "Totale
// Costo" line. Any error (an hourly cost or hours that are no number among
// them) discards the page being printed, ends the section and is shown
// naming section 5-B; the caller then goes on.
void StampaSez5BDocenti(StatoRendicontiII& stato, int x = 0);
// The heading of a 5-B page from RsSezione's current row.
void StampaIntestazioneSez5B(StatoRendicontiII& stato);
// The rule at 25.6 cm and the signatures from 26.2 cm of the list's offsets.
void StampaChiusuraPaginaSez5B(const StatoRendicontiII& stato);

// "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE": the Corsi rows
// not reported, 48 a page, the merge number printed as a number (" 0 "),
// the page number at 10.6 cm of the sheet.
// A draft of the blank module (StampaBozza and g_StampaModuloVuoto) prints
// the heading page only. Errors reach the caller.
void StampaSez5CAttivitaNonRendicontate(StatoRendicontiII& stato);
// The heading of a 5-C page; records the columns' starts.
void StampaIntestazioneSez5C(StatoRendicontiII& stato);
// The close of a 5-C page: the rule at 24.9 cm, the signatures, the foot on
// row 27.8 cm of the offsets -340.2 and -396.9 (the page number at 10.6 cm
// of the sheet), and the end of the job.
void ChiudiPaginaConFirma(StatoRendicontiII& stato);
