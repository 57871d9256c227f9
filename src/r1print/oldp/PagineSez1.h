#pragma once

struct StatoRendicontiP;

// The front page and the section-1 pages of plain courses and handicap
// interventions of the older P-layout R/1 form: the shared pages, given this
// form's state and values.

// The front page as a print job of its own: the current front page
// (StampaFrontespizioR1) with this form's page heading (the day of printing)
// and no question before it goes to the printer. Reads DatiStampa; leaves
// NumeroPagina at 2 and the offsets at -340.2 and -396.9 twips. A province
// without its logo prints without it. A directive structure other than "S"
// and "N" shows the structure message and ends the program at the counts,
// the page thrown away.
void StampaFrontespizio(StatoRendicontiP& stato);

// The page set of the principal course at the current row of RsStampa (a
// row of Qry_Corsi_Componenti, structure "N") with the courses merged into
// it: the current P form's activity page (StampaSez1Attivita), the course's
// approved totals read from its budget and nothing rebuilt, printing only
// the recognised client-company contributions (and, under the
// characteristics' reductions, the reduced ones with the characteristics),
// and "---" in the PREVENTIVO cell of a declared
// macro-item without an approved row. Declared and recognised rows pair by
// macro-item (group and item).
void StampaSez1Attivita(StatoRendicontiP& stato);

// The page of the handicap intervention at the current row of RsStampa (a
// row of Qry_Interventi_CorsiPadre): the current P form's intervention page
// (StampaSez1Intervento), with "---" in the PREVENTIVO cell of a declared
// macro-item without an approved row.
void StampaSez1Intervento(StatoRendicontiP& stato);
