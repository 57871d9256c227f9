#pragma once

#include <QtGlobal>

// The approved macro-item totals of an activity, rebuilt when the current
// R/1 forms print the activity's course page. Callers use this, never the
// loaders alone: the budget loader (CaricaPreventiviParziali) only appends,
// so without the deletion a second print would count every approved amount
// twice.
//
// Sets g_IdAttivita to the activity (it stays so); in one transaction of
// KL5500.mdb deletes the activity's rows of TblMaturatiParziali and reloads
// them with CaricaPreventiviParziali (which shows its own message on a
// missing macro-item mapping: the rows loaded before it stay, as the loader
// leaves them); then CaricaMacrovoci580 rebuilds the activity's TblMaturati
// from them, in its own transaction. The loaders' results are not read: the
// page prints what the tables then hold. Database errors of the deletion
// reach the caller, the table unchanged.
void RicostruisciPreventiviMacrovoci(qint32 idAttivita);
