#pragma once

#include <QString>

// The motivation of an unlock request as the write service takes it:
// "+" becomes "piu''"; line breaks and spaces become "+"; apostrophes are
// doubled; the accented small vowels become the vowel and "''"; runs of
// "+" shrink to one; a final and then a leading "+" go; the text is cut to
// 255 characters and a leading "+" goes again.
QString PreparaMotivazione(const QString& motivazione);
