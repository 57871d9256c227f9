#pragma once

#include <QString>
#include <QtGlobal>

// Readers and the one update on the links between activities of Corsi
// (merged courses, macro-courses and their project). The predicates on
// merged courses are in core/MergedCourses.h, the merge-number reader
// LeggiProgrAccorpTesto in core/ActivityLookups.h.

// TipoAttivita of the activity (of the last row returned); the empty text
// when the activity is missing or the value is Null. Errors reach the
// caller.
QString LeggiTipoAttivita(qint32 IdAttivita);

// For each project (TipoAttivita "P") of the working-context dossier: the sum
// of Allievi_Valore over every approved row, of any item and stage, of its
// macro-courses ("M" activities whose IdCorsoPrincipale is the project),
// taken as a 16-bit whole number (half to even), is written into the
// project's approved rows whose Allievi_Valore is Null or 0; other rows keep
// their value. A project whose macro-courses have no approved value, or
// whose sum exceeds the 16-bit range, is skipped with a message naming it
// (title "Allievi/valore dei macrocorsi") and the others are still updated.
// The update of the dossier is one transaction; a database error rolls it
// back and reaches the caller.
void AggiornaAllieviValoreMacrocorsi();
