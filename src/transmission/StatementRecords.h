#pragma once

#include <QtGlobal>

// The statement records "I" of the final-report file: one per macro-item
// of each reported activity of the dossier (Consuntivi at stage 40;
// Riconosciuti at stage 60 of a self-certified directive, reduced by the
// activity's characteristics, of the certified activities of the reported
// types, or of the projects under an L2 directive with project
// operations), by activity and macro-item, written as built. The rows of
// activities of a macro-course are copied, with the amount as written, into
// TempConsuntiviI or TempRiconosciutiI for the macro-course and plan sums.
// Any other stage, or stage 60 of a directive not self-certified, writes
// nothing.
//
// Traps its errors: "number - description"; in the "DEBUG" run mode
// "Resume" then retries the failing row (bounded). Returns false when it
// stopped with records missing.
bool ScriviRecordConsuntiviR1(quint8 Stato);

// IdMacrocorso of the activity; 0 when it is Null or 0, and when the
// activity has no row. Errors reach the caller.
qint32 LeggiIdMacrocorso(qint32 IdAttivita);
