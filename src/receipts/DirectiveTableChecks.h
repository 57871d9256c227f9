#pragma once

#include <QString>
#include <QtGlobal>

// Questions on the main database's Direttiva table (g_dbKL5500) asked
// before quote shares are created, summed or checked. Database errors reach
// the caller.

// No Direttiva row has FlagForfaitCIF Null or empty (True on an empty
// table): False means the decoding tables must be downloaded again.
bool DirettiveConFlagForfaitCIF();
// The same for StrutturaDirettiva.
bool DirettiveConStrutturaDirettiva();

// A Direttiva row of that directive and year has GestioneCommittenti "S";
// a missing row is False.
bool DirettivaGestioneCommittentiEsiste(quint8 CodDiret, const QString& AnnGest);
