#pragma once

#include "r1print/control/PrintWait.h"

#include <QString>
#include <QtGlobal>

// The page of what was approved for an activity at the approval stage (18),
// drawn on the program's printer in "Courier New": one printer document per
// activity, nothing stored.

// Prints the approved-data page of every reported activity of the current
// dossier (Corsi of g_NumPratica with Rendicontato "S", by ProgrAttivita,
// AnnoInizio, ProgrAccorp, AnnGest) after a confirmation that lists them;
// without any, a message and nothing printed. The confirmation comes
// first; then the print runs as every print does (EseguiStampa: the
// printer set-up when needed, one file, "Stampa effettuata."). The pointer
// and the wait panel are restored also when an error ends the run; the
// error reaches the caller.
void StampaDettaglioAttivitaApprovate(AttesaStampa& finestra);

// The print of the approved data of the activity shown, after its
// confirmation: printed as every print is, or, for the declaration
// (testoInDebug), in the "DEBUG" run mode as text in
// DebugSTdettaglioAtt18.txt of the program folder (no printer asked for).
// The pointer is restored also when an error ends it; the error reaches
// the caller.
void StampaDettaglioAttivitaSelezionata(qint32 IdAttivita, AttesaStampa& finestra, bool testoInDebug = true);

// Draws the approved-data page of the activity and ends its document: sent
// at once, or in the "FUNZIONARIO" and "DEBUG" run modes only when the
// operator answers Yes to "Stampare?" (No discards it). Rows that run past
// the bottom of the sheet go on at the top of a new one. Errors reach the
// caller, with the document discarded.
void StampaDatiApprovati(qint32 IdAttivita);
