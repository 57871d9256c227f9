#pragma once

#include "r1print/kit/R1PageEnd.h"

#include <QString>

struct R1PageState;

// Section 2 of the R/1, "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE
// ATTIVITA' SVOLTE": the final-report text, the employment-outcomes grid and
// the signatures.

// Prints the report text (RelazioneAttivita of the current row of rsStampa,
// a QryOperRend row) through the work file temptxtSez2.txt, 55 lines a
// page: a text page for every group but the last, then the last page with
// the grid. A last group that prints below 20.5 cm (more than 45 lines after
// the empty first one, counting the empty line that follows a 98-character
// line) would run into the grid: it is printed as a text page and the grid
// and the signatures follow on a page of their own. An empty or Null text prints nothing. rsStampa's
// position is unchanged; errors of the recordset, the file and the printer
// reach the caller. Another form passes who is asked "Stampare?" on its last
// page (by default nobody).
void StampaSez2(R1PageState& stato, DomandaStampa domandaUltimaPagina = DomandaStampa::Mai);

// What another form prints differently in the same section; the defaults
// are the current M layout's.
struct OpzioniSez2 {
    // Who is asked "Stampare?" on the last page.
    DomandaStampa domandaUltimaPagina = DomandaStampa::Mai;
    // A page ends before a printed line that would pass the frame's bottom
    // rule at 26.3 cm (the empty line after each 98-character line can carry
    // 55 lines that far) and the lines left go on to the next page.
    // Otherwise every page takes 55 lines of the work file.
    bool righeEntroCornice = false;
};
void StampaSez2(R1PageState& stato, const OpzioniSez2& opzioni);

// One page of report text in its frame; in the "FUNZIONARIO" and "DEBUG"
// run modes "Stampare?" decides whether it is printed. `testoPagina` is a
// page text of the work file (each line preceded by CR LF).
void StampaPaginaTestoSez2(R1PageState& stato, const QString& testoPagina);

// The last page: the text, the "ESITI OCCUPAZIONALI" grid with its hand-
// filled "n." cells and the implementing body's signatures; printed after
// the question `domanda` asks (by default always).
void StampaUltimaPaginaSez2(R1PageState& stato, const QString& testoPagina, DomandaStampa domanda = DomandaStampa::Mai);
