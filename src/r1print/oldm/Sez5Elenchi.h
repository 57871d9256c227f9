#pragma once

struct StatoRendiconti;

// The lists of section 5 of the older M-layout R/1, each page a print job
// of its own under the list's heading (the activity of the row about to be
// printed, the operator line, the rule), with the training body's
// signatures and the page foot. The driver opens the list's rows in
// RsStampa and sets g_ContatoreStampaR1 to 1 before 5-A and 5-B; each list
// walks RsStampa from its first row to its end (nothing for an empty one),
// raises NumPagina once a page, and leaves the origins at 0 and -396.9
// (5-A, 5-B) or -340.2 and -396.9 (5-C). `Completa` is always true (the
// driver's value) and `S` (twips, the driver passes 0) moves the columns.

// "SEZ. 5-A (Allegato) ELENCO ALLIEVI": the enrolments of QryAllCorsi, five
// seven-row entries a page, each activity on pages of its own, its
// "Totale Costo Allievi" (hourly cost times presence hours, Null counting
// 0) on its last page; the note on presence hours of directive 13's merged
// courses follows the row the list stands on when a page closes. Pages
// ask "Stampare?" in the "FUNZIONARIO" run mode only. Errors reach the
// caller.
void StampaSez5AAllievi(StatoRendiconti& stato, bool Completa = true, int S = 0);

// "SEZ. 5-B ELENCO DOCENTI (Anagrafica)": the teachers of QryDocCorsi, four
// thirteen-line blocks a page, a group per activity and teacher type on
// pages of its own closed by its "Totale Costo" line; a group's page gets
// its heading once. Pages ask "Stampare?" in the "FUNZIONARIO" run mode
// only. Any error (a Null oreDocenza or CostoOrarioEuro among them, met
// after half the teacher's block is drawn) discards the page being printed,
// ends the section and is shown naming section 5-B (StampaSez5B); the
// driver then goes on.
void StampaSez5BDocenti(StatoRendiconti& stato, bool Completa = true, int S = 0);

// "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE": the Corsi rows
// not reported, 48 a page under the dossier lines and the column headings
// (whose starts m_XProgrAtt... are recorded), ProgrAccorp printed as a
// number (" 0 "); every page ends with CambioPaginaSez5. Errors reach the
// caller.
void StampaSez5CNonRendicontate(StatoRendiconti& stato);

// The close of a section-5 page: OrigineX 0, the rule at 24.9 cm and the
// signatures half a centimetre below it on the list's OrigineY, then with
// the origins at -340.2 and -396.9 "Pag." and NumPagina (then one more) on
// row 27.8 cm, the version flush right, and the end of the job, asked
// "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes.
void CambioPaginaSez5(StatoRendiconti& stato);

// "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI" after the trainee list of a
// dossier that manages client companies: a page per reported course of
// g_NumPratica (under structure "S" the merged ones), by ProgrAttivita and
// ProgrAccorp, with each client company at stage 60 (by its key: group,
// code, name) and the hours, number and cost of its trainees who are not
// auditors, and the course's hours total. A course whose companies do not
// fit above the closing rule goes on on a new page under the page header,
// the course's heading and the column heading. `X` (twips, the driver
// passes 0) moves every column but the foot's. Each page asks "Stampare?"
// in the "FUNZIONARIO" and "DEBUG" run modes; NumPagina grows by one a
// page. Errors reach the caller.
void StampaSez5ARiepilogoCommittenti(StatoRendiconti& stato, int X = 0);
