#pragma once

#include <QtGlobal>

// Repairs of the links between courses, macro-courses and merged courses,
// run at every start.

// A macro-course marked not reported ("N"), whose final report is not
// transmitted, while one of its courses is reported ("S"), becomes
// undecided (empty text). Errors reach the caller.
void CorreggiRendicontatoMacrocorsi();

// For directive 39-2004 (final report not transmitted), the dossiers with
// suppressed macro-courses, else those whose macro-courses lack consuntivo,
// else riconosciuto rows while their courses have them: one message for the
// first non-empty list; True when any list is non-empty. Errors reach the
// caller.
bool VerificaMacrocorsiDirettiva39();

// Courses merged into a principal course that does not exist become
// ordinary courses: their approved items point to themselves, ProgrAttivita
// becomes "<ProgrAttivita>-<ProgrAccorp>", ProgrAccorp 0, IdCorsoPrincipale
// their own. Both updates run in one transaction, in this order; an error
// undoes both and is shown ("KL5500 - CorreggiFalsiAccorpati").
void CorreggiFalsiAccorpati();
