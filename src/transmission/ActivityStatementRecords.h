#pragma once

#include <QtGlobal>

// The per-activity and per-company statement records of the final-report
// file of a dossier that manages client companies, written as built,
// amounts "###0.00" with a point. Stage 40 reads the consuntivo tables of
// the reported activities, stage 60 the riconosciuto tables of the
// certified ones, reduced by the activity's characteristics; any other
// stage writes nothing. In the "DEBUG" run mode a line with an empty field
// shows "Tutti i campi devono essere valorizzati, ..." and is written all
// the same.
//
// Each traps its errors ("number - description") and returns false when it
// stopped with records missing.

// "Q" per activity and macro-item (ConsuntiviAttivita/RiconosciutiAttivita,
// by activity and macro-item), each row copied with its written amount
// into TempConsuntiviAttivitaQ/TempRiconosciutiAttivitaQ before its line.
bool ScriviRecordConsuntiviAttivitaR1(quint8 Stato);

// "Q" sums of those copies per reported macro-course, macro-item and
// principal course.
bool ScriviRecordMacrocorsoQR1(quint8 Stato);

// "Q" sums of those copies per reported plan (the rows whose principal
// course is the plan) and macro-item.
bool ScriviRecordPianoQR1(quint8 Stato);

// "R" per activity, client company and macro-item
// (ConsuntiviAzienda/RiconosciutiAzienda).
bool ScriviRecordConsuntiviAziendaR1(quint8 Stato);
