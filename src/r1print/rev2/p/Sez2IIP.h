#pragma once

#include <QString>

struct StatoStampaIIP;

// Section 2 of the form, "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE
// ATTIVITA' SVOLTE", on portrait sheets: the current layout's pages (the
// report text of rsStampa's QryOperRend row cut into the work file
// temptxtSez2.txt, up to 55 lines a page in the ruled frame, the "ESITI
// OCCUPAZIONALI" grid and the signatures on the last page, which go to a
// page of their own when the last group would run into the grid). This
// form's pages end before a line that would pass the frame's bottom rule
// (the empty line after each 98-character line moves the lines down), the
// rest going on on the next page, and every page asks "Stampare?" in the
// "FUNZIONARIO" and "DEBUG" run modes, the last one too. An empty or Null
// text prints nothing; rsStampa is not moved. The margins are -340.2 and
// -396.9 afterwards. Errors of the recordset, the work file and the printer
// reach the caller.
void StampaSez2(StatoStampaIIP& stato);

// One page of report text in its frame (`blocco` as the work file's pages
// give it: each line preceded by CR LF).
void StampaPaginaSez2(StatoStampaIIP& stato, const QString& blocco);

// The last page: its text, the outcomes grid and the signatures.
void StampaUltimaPaginaSez2(StatoStampaIIP& stato, const QString& blocco);
