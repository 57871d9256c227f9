#pragma once

struct StatoRendiconti;

// Section 2 of the older M-layout R/1, "SEZ. 2 - RELAZIONE FINALE
// (SINTETICA) SULLE ATTIVITA' SVOLTE", from the current row of RsStampa (the
// dossier's QryOperRend row): its RelazioneAttivita cut into lines through
// the work file temptxtSez2.txt, 55 lines a page in the ruled frame, and on
// the last page the "ESITI OCCUPAZIONALI" table with its hand-filled "n."
// cells and the training body's signatures. A last group of more than 45
// printed lines would run into the table: it is printed as a text page and
// the table and signatures follow on a page of their own. The text pages ask
// "Stampare?" in the "FUNZIONARIO" and "DEBUG" run modes (No discards that
// page, the numbering runs on); the last page is always printed. An empty or
// Null text prints nothing. The origins are -340.2 and -396.9 afterwards.
// Errors of the recordset, the work file (written, the section stopped) and
// the printer reach the caller.
void StSezione2(StatoRendiconti& stato);
