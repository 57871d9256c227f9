#pragma once

#include <QString>

// The one rule that cuts a final-report text (Rendiconti.RelazioneAttivita)
// into the printed lines of section 2, shared by the window that counts them
// and by every R/1 form that prints them.

inline constexpr int kColonneSez2 = 98;

// Takes the next printed line off the front of `resto` and returns it: the
// first 98 characters; when they hold a carriage return, the characters
// before it (the carriage return and the character after it, normally the
// line feed, leave `resto` too); otherwise, when they are exactly 98 and
// hold a blank, the characters up to and including their last blank. A line
// feed alone is an ordinary character; a text ending in a lone carriage
// return ends there. Blanks are kept: the caller trims where it must.
QString ProssimaRigaSez2(QString& resto);
