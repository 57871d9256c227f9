#pragma once

#include <QChar>
#include <QString>

// The letter a character of a surname or name gives to the tax code, by its
// Windows-1252 character: a to z upper-cased, A to Z as they are, the
// accented letters folded to their plain letter (À...ä to A, Ç ç to C, È...ë
// to E, Ì...ï to I, Ñ ñ to N, Ò...ö and ð to O, Š š to S, Ù...ü to U, Ÿ ý to
// Y); a null QChar for every other character (blanks, apostrophes, hyphens,
// digits, the letters without a plain form such as å, Æ, Ø, ß, Œ, Ž, and
// anything outside the code page), which the code drops.
QChar LetteraNominativo(QChar carattere);

// The letters of a surname or name, in order, each character folded by
// LetteraNominativo and the dropped ones left out.
QString NormalizzaNominativo(const QString& testo);
