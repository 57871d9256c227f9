#pragma once

#include <QString>

// The text without the blanks (spaces only: tabs and line ends stay) at its
// start and end, as the original's Trim removes them.
QString senzaSpaziAgliEstremi(const QString& testo);
// The same cut of a piece of text, as a view into it.
QStringView senzaSpaziAgliEstremi(QStringView testo);
