#pragma once

#include <QString>

// The word reduced to the characters an auditor-request query accepts, read
// by its Windows-1252 codes: letters, digits, ", - . / : ;" and "@" stay;
// accented and other Latin letters become their plain letter ("à" "a",
// "Š" "S", "ß" "b", "þ" "p"); everything else (blanks, quotes, "&", "=",
// "?", "+", "%", "#", "_", brackets, control characters, "Ì Í Î Ï ï × ÷",
// characters outside the code page) is dropped. An empty word gives "".
QString NormalizzaParolaASCII(const QString& parola);
