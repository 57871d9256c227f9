#pragma once

#include <QtGlobal>

// Courses merged into a principal course ("accorpati": ProgrAccorp above 0,
// IdCorsoPrincipale naming the principal). Read-only over the whole table
// Corsi; errors reach the caller. The calculations and the end-of-course
// closing share them.

// Some other activity names this one as its principal course (an activity
// naming itself does not count).
bool EsistonoAccorpati(qint32 IdAttivita);

// The activity is not itself merged into another: ProgrAccorp 0, or the
// activity is not in Corsi; a Null ProgrAccorp counts as merged.
bool VerificaProgrAccorp(qint32 IdAttivita);

// Under the working-context directive 13 only (nothing is read otherwise):
// the activity is a principal course with courses merged into it.
bool CorsoPrincipaleConAccorpati(qint32 IdAttivita);
