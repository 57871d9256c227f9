#pragma once

#include <QString>

// Loading the working context: the row of Impostazioni turned into the
// module globals (Globals.h), with the directive's attributes, the
// dossier's first course and the states of its final report. Run at every
// start, after the operator is loaded (g_GrupOpe, g_Operatore), and by the
// context window after it rewrites Impostazioni.
//
// After the directive, it takes the receipts-database path from KL5500.ini
// and shows the path window (ReceiptsPathWindow.h), which returns with a
// verified path or ends the program.
// Without a row in Impostazioni shows "Nessuna preselezione impostata." and
// ends the program. A non-numeric management year and a directive without
// its trainee-deduction percentage are reported and the load goes on. Ends
// with the check of certifications kept with an older version
// (InvalidaRiconosciutoVersionePrecedente), which may end the program.
// Database errors (a Null in a text column of Impostazioni included) reach
// the caller; a load that stops part-way leaves the globals set so far.
void ImpostaPreselezioni();

// Rendiconti holds a row of the dossier whose DataRichiestaRevisore is not
// Null; that row's date, read as text, is not empty.
bool EsisteRichiestaRevisore(const QString& NumPratica);

// Rendiconti holds a row of the dossier with ConsuntivoStampato "S".
bool EsisteConsuntivoStampato(const QString& NumPratica);

// Rendiconti holds a row of the dossier with ConsuntivoTrasmesso "S".
bool EsisteConsuntivoTrasmesso(const QString& NumPratica);
