#pragma once

#include <QByteArray>
#include <QString>

namespace kl {

// The print files the program writes (a PDF file chosen as the printer, a
// PDF received and kept where the user chose) fail the same way, and are
// told the same way: the printer error 482 "Errore della stampante:
// impossibile scrivere FILE: REASON. Ripetere la stampa e scegliere un
// altro file." A file that failed is not printed into again without the
// user choosing one (PrinterSetup.h), so the text says how to go on.

// The printer error: a file that cannot be written, a printer that is not
// there.
inline constexpr int kPrinterError = 482;

// Raises the printer error 482 for the file and the reason.
[[noreturn]] void throwPrintFileError(const QString& path, const QString& reason);

// Writes the bytes as the file (DurableFile.h: a file already there stays
// whole when the write fails); 482 with the reason when it cannot be
// written.
void writePrintFile(const QString& path, const QByteArray& bytes);

}  // namespace kl
