#include "platform/print/PrintFileErrors.h"

#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"

#include <QDir>

namespace kl {

void throwPrintFileError(const QString& path, const QString& reason) {
    throw AppError(kPrinterError, standardErrorDescription(kPrinterError) +
                                      QStringLiteral(": impossibile scrivere %1: %2. Ripetere la stampa e "
                                                     "scegliere un altro file.")
                                          .arg(QDir::toNativeSeparators(path), reason));
}

void writePrintFile(const QString& path, const QByteArray& bytes) {
    const FileWrite written = writeWholeFile(path, bytes);
    if (!written) throwPrintFileError(path, written.reason);
}

}  // namespace kl
