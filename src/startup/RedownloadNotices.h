#pragma once

#include <QString>

// Start-up notices of the dossiers, in the whole database, that must be
// downloaded again from the final-report menu. Read-only; errors reach the
// caller.

// Apprenticeship dossiers (directive 13, final report not transmitted,
// directive requiring the end-of-course data) with enrolments of trainees not
// withdrawn, on modules of a principal course, without module hours: one
// information message ("Controllo Iscrizioni Apprendistato") listing them,
// nothing when there are none.
void VerificaIscrizioniApprendistato();

// The dossiers of directive 57-2006 some of whose courses lack their
// characteristics (EsistonoCorsiSenzaCaratteristiche), in dossier order,
// each preceded and followed by a line break; "" when none.
QString verificaAssenzaCaratteristiche57_2006();

// The start-up's message for a non-empty list of
// verificaAssenzaCaratteristiche57_2006.
void AvvisaAssenzaCaratteristiche57_2006(const QString& elenco);
