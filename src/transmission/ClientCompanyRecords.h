#pragma once

#include <QtGlobal>

// The client-company records "P" of the final-report file: the AziendeCorsi
// rows of the stage (40 or 60; any other stage writes nothing) of the
// dossier's reported activities, by activity, written as built. Stage 40
// carries the stored shares; stage 60 the public and private shares, the
// total and the two co-financings reduced by the activity's
// characteristics coefficient, rounded half to even, and, when the
// directive deducts trainees, evaluates the trainee deduction of the
// activity's principal course (which ends the program when the dossier has
// no macro-course). Amounts "###0.00" with a point; a Null amount at stage
// 40 gives an empty field.
//
// Traps its errors: shows "number - description" and stops, the records
// written so far staying in the file. Returns false then (the file lacks
// records), true when every record was written.
bool ScriviRecordCommittentiR1(quint8 Stato);
