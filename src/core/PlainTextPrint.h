#pragma once

#include <QString>
#include <QtGlobal>

// A value laid out in a column of fixed width for a plain-text list:
// "dx" right-aligned, "ct" centred, "sx" or any other code left-aligned.
// A text longer than the width is cut to width - 3 characters followed by
// "...", and the caller's variable receives the cut text too. A centred text
// with an odd number of free places gets one blank more on each side, so it
// is one character wider than the column. Cutting a text to a width below 3
// raises AppError 5.
QString AllineaTesto(QString& testo, qint16 larghezza, const QString& allineamento);

// Prints a finished multi-line text on the program's printer in Courier New
// 10 points, one printed line per line of the text, below a top margin of
// 0.7 cm; a line that no longer fits on the page starts a new one, below the
// same margin. Orientation "P" prints in portrait, "L" in landscape, any
// other code in the printer's current orientation; the orientation is put
// back afterwards. In the FUNZIONARIO and DEBUG run modes the user is asked
// "Stampare?" first and No throws the document away. A printer failure is
// shown ("Errore in fase di stampa - number - description", title
// "Contattare il V.M.T."), the document is thrown away and the orientation
// is left as it was set.
// True only when the document went to the printer: False after a printer
// failure and when the user answered No to "Stampare?", so that callers
// confirm a print ("Stampa effettuata.") only when there was one.
bool StampaTestoSuStampante(const QString& testo, const QString& orientamento);
