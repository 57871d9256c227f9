#pragma once

#include <QtGlobal>

// The enrolment records of the final-report file (AllieviIscrizioni of the
// dossier's courses, by course and tax code), written as built and ended
// by the stage and g_NumInstall. Errors reach the caller (the driver).

// "E": the enrolments in courses whose FineCorso is false (an ended course,
// or one with a Null flag, gives none).
void ScriviRecordIscrizioniR1(quint8 Stato);

// "U": the attendance of the enrolments in every course of the dossier; the
// hourly cost "###0.00" with a point, empty when Null.
void ScriviRecordOrePresenzaR1(quint8 Stato);
