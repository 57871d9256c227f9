#pragma once

#include <QtGlobal>

// The "I" sums of a project-structured dossier's final-report file, read
// from the rows that ScriviRecordConsuntiviR1 put into TempConsuntiviI
// (stage 40) or TempRiconosciutiI (stage 60, self-certified directives
// only), one per group of macro-item and principal course, amount
// "###0.00" with a point and trainees summed; a macro-item paid only by
// private co-financing (SpesaSoloCofinanziamentoM False) gets none. Any
// other stage writes nothing.
//
// Each traps its errors ("number - description", among them 3021 for a
// macro-item the directive does not map) and returns false when it stopped
// with records missing.

// Per reported macro-course (its rows by IdMacrocorso); field 7 the
// macro-course's own principal course at stage 40, the group's IdProgetto
// at stage 60.
bool ScriviRecordMacrocorsoIR1(quint8 Stato);

// Per plan (the rows whose IdProgetto is the plan); field 7 the plan.
bool ScriviRecordPianoIR1(quint8 Stato);
