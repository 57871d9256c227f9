#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What the client-company window at riconosciuto writes into the final
// tables of an activity. Database errors reach the caller.

// The work copies back into the final tables, in this order: the stage-40
// contributions (AziendeCorsi40_Provvi: ContribPubblico, ContribPrivato),
// RiconosciutiAttivita made again from its work copy, the stage-60 company
// data (AziendeCorsi60_Provvi: NumAllievi, CofRedditoAllievi, AltroCof,
// CostoTotale, PercMinPrivato, NotePercMin), RiconosciutiAzienda made again
// from its work copy, the stage-60 contributions. An AziendeCorsi row takes
// the fields of the first work-copy row of its company (a Null stays Null);
// companies are never added or removed. Then, when TempPercAzienda exists,
// the minimum private percentage of the activity's companies below their
// downloaded one is raised to it (stages 40 and 60; never stage 18).
// Then `completezza` runs on the saved data and its answer is written into
// Corsi.CommittentiGestitiRicon ("S" complete, "N" partial) and returned.
// All in one transaction: on an error nothing stays written.
bool SalvaRiconosciutoCommittenti(qint32 IdAttivita, const std::function<bool()>& completezza);

// The activity's client-company riconosciuto deleted, in one transaction:
// CommittentiGestitiRicon "N"; the stage-60 companies' ContribPubblico,
// ContribPrivato, CostoTotale, CofRedditoAllievi and AltroCof emptied (the
// rows, trainees, percentage and notes stay); the rows of
// RiconosciutiAttivita, RiconosciutiAttivita_Provvi, RiconosciutiAzienda and
// RiconosciutiAzienda_Provvi deleted. The section-1 riconosciuto stays.
void CancellaRiconosciutoCommittenti(qint32 IdAttivita);
