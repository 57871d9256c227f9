#pragma once

// The printer set-up of the print windows: the system's print dialog; the
// printer chosen there, or the PDF file chosen there to print into, becomes
// the program's printer. Cancelling changes nothing.
void ImpostaStampante();

// Once a print run has ended: when the program's printer is a PDF file, the
// file is closed (written under its name), so that it holds that run's
// pages; a later run writes the file anew. Any other printer: nothing.
void ConcludiStampaSuFile();
