#pragma once

// The marker a patch of the program leaves in the program folder,
// "ApplicaPatch.log": while it is there, the start-up recalculates every
// activity's maturato and the euro totals (row C10), then deletes it (row
// C11), so the recalculation runs once per patch.

// Whether row C10 found the marker; C11 deletes the marker only after C10
// found it, so the marker never goes without its recalculation.
extern bool g_ApplicaPatchPresente;

// True when the marker is a file of the program folder (letter case
// ignored).
bool EsisteFileApplicaPatch();

// Deletes the marker; nothing when it is not there. A marker that cannot be
// deleted raises AppError 70 (permission denied).
void EliminaFileApplicaPatch();
