#pragma once

#include "r1print/current/Sez5ListPages.h"

#include <QString>

struct StatoRendicontiP;

// The lists of section 5 of the older P-layout R/1, each page a print job of
// its own. The driver opens each list's rows in RsStampa and sets
// g_ContatoreStampaR1 to 1 before 5-A and 5-B; each list walks RsStampa
// from its first row to its end (nothing for an empty one) and raises
// NumeroPagina once a page. The flags (`Riempi`, `Dettagli`) are always true
// (the driver's value) and the origins (twips, the driver passes 0) move the
// columns.

// This form's values for the shared trainee list: no page asks, no note on
// attendance hours, a Null hourly cost or hours counting 0 (Null hours
// printed empty).
OpzioniElencoSez5 OpzioniElencoAllieviP();

// This form's values for the shared teacher list: only a full page asks
// "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes, a group's page is
// headed once, and any error ends the section with its message.
OpzioniElencoSez5 OpzioniElencoDocentiP();

// "SEZ. 5-A (Allegato) ELENCO ALLIEVI": the enrolments of QryAllCorsi, five
// seven-line blocks a page, each activity on pages of its own with its
// "Totale Costo Allievi" (hourly cost times attendance hours, a Null figure
// counting 0) on its last page. Leaves the offsets at 0 and -396.9 for the
// annex. Errors reach the caller.
void StampaSez5AAllievi(StatoRendicontiP& stato, bool Riempi = true, int X0 = 0);
// The heading of a 5-A page from RsStampa's current row (offsets 0 and
// -510.3 twips).
void IntestazioneSez5A(StatoRendicontiP& stato);

// "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI": a page per reported activity
// of g_NumPratica (under structure "S" the merged ones only), by
// ProgrAttivita and ProgrAccorp; each client company at stage 60 by its key
// with the hours, number and cost of its trainees who are not auditors (a
// Null sum printed empty and counted 0), then the activity's hours total.
// Companies that would pass the closing rule at 249 mm go on on a new sheet
// under the page heading and the activity's heading. No page asks. Errors
// reach the caller.
void StampaSez5ACommittenti(StatoRendicontiP& stato, int MargineSinistro = 0);

// "SEZ. 5-B ELENCO DOCENTI (Anagrafica)": the teachers of QryDocCorsi, four
// thirteen-line blocks a page, a group per activity and teacher type on
// pages of its own closed by its "Totale Costo" line. A full page asks
// "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes (No discards it,
// its number used up); a page a group leaves short is always printed. Any
// error (a Null or non-numeric hours or hourly cost among them) discards
// the page being printed, ends the section and is shown naming section 5-B;
// the driver then goes on.
void StampaSez5BDocenti(StatoRendicontiP& stato, bool Dettagli = true, int X0 = 0);
// The heading of a 5-B page from RsStampa's current row.
void IntestazioneSez5B(StatoRendicontiP& stato);
// The rule at 256 mm and the training body's signatures from 262 mm of the
// list's offsets.
void ChiudiPaginaDocenti(const StatoRendicontiP& stato);
// The plural of a teacher type's description ("" for none).
QString DescrizioneTipoDocente(int TipoDocente);

// "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE": the Corsi rows
// not reported, 48 a page, numbers printed after the sign's blank; a text
// too long for its padding (operator group and code past 8 characters) is
// printed unpadded. Every page ends with FinePagina, asked "Stampare?" in
// the "FUNZIONARIO" and "DEBUG" run modes. Errors reach the caller.
void StampaSez5CNonRendicontate(StatoRendicontiP& stato);
// The heading of a 5-C page; records the columns' starts.
void IntestazioneSez5C(StatoRendicontiP& stato);
