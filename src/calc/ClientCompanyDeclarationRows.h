#pragma once

#include <QString>
#include <QtGlobal>

// Client-company rows of the declarations (AziendeCorsiDichiarazioni and
// its work copy AziendeCorsiDichiarazioni_Provvi).

// Fills the work copy (not emptied here) with the activity's rideterminato
// company rows (period 60), copied unchanged; when it has none, seeds them
// from its closing declaration (period 99): one row per company, AnnoSolare
// "0", period 60, NumAllievi Null, amounts 0. Errors reach the caller (a
// row already in the work copy raises 3022, nothing added).
void CaricaAziendeCorsiDichiarazioniProvvi(qint32 IdAttivita);

// PercMinPrivato of the company's approved row (stage 18) for the current
// activity g_IdAttivita, rounded half to even. No such row raises 3021, a
// Null percentage 94.
qint16 LeggiPercMinPrivatoAzienda(const QString& AzIpAddress, qint32 AzCodice, qint32 AzCompSubCodice);
