#pragma once

#include <QString>

struct StatoRendicontiII;

// Section 2 of the form, "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE
// ATTIVITA' SVOLTE", on portrait sheets: the current M layout's pages (the
// report text of RsSezione's QryOperRend row cut into the work file
// temptxtSez2.txt, 55 lines a page in the ruled frame, the "ESITI
// OCCUPAZIONALI" grid and the signatures on the last page, which goes to a
// page of its own when the last group would run into the grid), every page
// asking "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes, the last
// one too. An empty or Null text prints nothing; RsSezione is not moved.
// The offsets are -340.2 and -396.9 afterwards. Errors of the recordset, the
// work file and the printer reach the caller.
void StampaSez2(StatoRendicontiII& stato);

// One page of report text in its frame (`testoPagina` as the work file's
// pages give it: each line preceded by CR LF).
void StampaPaginaSez2(StatoRendicontiII& stato, const QString& testoPagina);

// The last page: its text, the outcomes grid and the signatures.
void StampaUltimaPaginaSez2(StatoRendicontiII& stato, const QString& testoPagina);
