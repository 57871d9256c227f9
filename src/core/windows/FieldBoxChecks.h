#pragma once

#include <QString>

class QLineEdit;

// Checks a window runs on its entry boxes before it saves them.

// True when the box holds at least one character (blanks count). Otherwise
// the default mouse pointer comes back, the message is shown (error icon,
// title "Verifica dati"), the box gets the focus, and the result is false.
bool VerificaCampoObbligatorio(QLineEdit* casella, const QString& messaggio);

// True when a date box (masked "__/__/____" or plain) holds a real date of
// 1900 or later; an empty or incomplete mask is not a date. The box is not
// changed and nothing is shown.
bool FormattaData(const QLineEdit* casella);
