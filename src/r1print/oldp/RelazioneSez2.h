#pragma once

#include <QString>

struct StatoRendicontiP;

// Section 2 of the older P-layout R/1, "SEZ. 2 - RELAZIONE FINALE
// (SINTETICA) SULLE ATTIVITA' SVOLTE": the report text of RsStampa's current
// row (the dossier's QryOperRend row) cut into lines through the work file
// temptxtSez2.txt, 55 lines a page in the ruled frame, and on the last page
// the "ESITI OCCUPAZIONALI" grid with its hand-filled "n." cells and the
// training body's signatures. A last group of more than 45 printed lines
// would run into the grid: it is printed as a text page and the grid and the
// signatures follow on a page of their own. The text pages ask "Stampare?"
// in the "FUNZIONARIO" and "DEBUG" run modes (No discards that page, its
// number used up); the last page is always printed. An empty or Null text,
// or a selection without a current row, prints nothing. RsStampa is not
// moved; the offsets are -340.2 and -396.9 afterwards. Errors of the
// recordset, the work file and the printer reach the caller.
void StampaSez2(StatoRendicontiP& stato);

// One page of report text in its frame (`testoPagina` as the work file's
// pages give it: each line preceded by CR LF), asked as above.
void StampaPaginaSez2(StatoRendicontiP& stato, const QString& testoPagina);

// The last page: its text, the outcomes grid and the signatures; always
// printed.
void StampaUltimaPaginaSez2(StatoRendicontiP& stato, const QString& testoPagina);
