#pragma once

#include <QString>

// The printer set-up of the print windows: the system's print dialog; the
// printer chosen there, or the PDF file chosen there to print into, becomes
// the program's printer. Cancelling changes nothing. True when a printer or
// a file was chosen.
bool ImpostaStampante();

// Before a print run: when the program's printer is a PDF file that exists
// (an earlier run's, or one there before), asks "Il file NAME esiste già.
// Sostituirlo ?" (Yes and No, No the default, the question icon, the
// caller's title); No opens the printer set-up, and a file chosen there is
// asked about in its turn. True when the run may go on; false when the
// set-up is cancelled, and nothing is printed.
bool ConfermaFileDiStampa(const QString& titolo);

// Once a print run has ended: when the program's printer is a PDF file, the
// file is closed (written under its name), so that it holds that run's
// pages; a later run writes the file anew. Any other printer: nothing.
void ConcludiStampaSuFile();
