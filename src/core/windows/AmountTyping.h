#pragma once

#include <QString>

class QLineEdit;

// Re-formats the number in an amount box while it is typed or when the box
// loses the focus: the text is formatted with the pattern (Italian
// separators), a text that is not a number empties the box, and the caret
// moves right by one place for each thousands separator the value's size
// calls for (0 below 1.000, 1 below 1.000.000, 2 below 1.000.000.000,
// 3 below 1.000.000.000.000, 4 above and for negative values), so that it
// stays where the user was typing.
void FormattaImportoDigitato(QLineEdit* casella, const QString& formato);
