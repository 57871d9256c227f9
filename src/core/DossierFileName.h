#pragma once

#include <QString>

// The text with every "/" and every "\" replaced by "-", every other character
// kept in its place: a dossier number such as "12/2024\A" becomes usable in a
// file name ("12-2024-A"). No side effects.
QString SostituisciBarre(const QString& testo);
