#pragma once

#include <QString>

// The operations of the dossier number as an SQL list, "(12, 15, 31)": the
// distinct IdOperazione other than 0 of its Corsi rows of the final
// report's activity types (g_TipoAttRendiconto) that are not apprenticeship
// modules (ModuloApprendistato "N"). "(" alone when there is none.
// Read-only; errors reach the caller.
QString ElencoOperazioniPratica(const QString& NumPratica);

// "X": the check-list items (OperazioneCheckList) of the operations of the
// current dossier, by operation and item sequence, written as built. A
// dossier without operations writes none.
//
// Traps its errors: shows "number - description" (no title); with the
// command line "DEBUG" the failing step runs again after the message, a
// bounded number of times (DebugRetry). Returns false when it stopped with
// records missing, true when every record was written.
bool ScriviRecordCheckListR1();
