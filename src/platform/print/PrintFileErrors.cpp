#include "platform/print/PrintFileErrors.h"

#include "platform/base/AppError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace kl {

QString printFileOpenFailure(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("al suo posto c'è una cartella");
    if (file.exists() && !file.isWritable()) return QStringLiteral("il file esistente è protetto dalla scrittura");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("la cartella %1 non esiste").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("la cartella %1 non consente la scrittura")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return QStringLiteral("il file non può essere creato");
}

QString printFileCommitFailure(const QString& path, QFileDevice::FileError error) {
    if (QFileInfo(path).isDir()) return QStringLiteral("al suo posto c'è una cartella");
    switch (error) {
    case QFileDevice::ResourceError: return QStringLiteral("lo spazio sul disco è esaurito");
    case QFileDevice::WriteError: return QStringLiteral("la scrittura sul disco non è riuscita (disco pieno?)");
    case QFileDevice::RenameError:
        return QStringLiteral("il file esistente non può essere sostituito (è in uso o protetto)");
    default: return QStringLiteral("la scrittura del file non è riuscita");
    }
}

void throwPrintFileError(const QString& path, const QString& reason) {
    throw AppError(kPrinterError, standardErrorDescription(kPrinterError) +
                                      QStringLiteral(": impossibile scrivere %1: %2. Ripetere la stampa e "
                                                     "scegliere un altro file.")
                                          .arg(QDir::toNativeSeparators(path), reason));
}

void writePrintFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throwPrintFileError(path, printFileOpenFailure(path));
    if (file.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        throwPrintFileError(path, printFileCommitFailure(path, error));
    }
    if (!file.commit()) throwPrintFileError(path, printFileCommitFailure(path, file.error()));
}

}  // namespace kl
