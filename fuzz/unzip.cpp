// Zip archives received from outside: extracted into a scratch folder; no
// file may land outside the extraction folder.

#include "FuzzSupport.h"

#include "platform/sys/Unzip.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeScratch(QStringLiteral("archivio.zip"), fuzz::bytesOf(data, size));
    kl::clsUnzip unzip;
    unzip.NomeDelloZIP = QStringLiteral("archivio.zip");
    unzip.PercorsoDelloZIP = fuzz::scratchFolder();
    unzip.PercorsoDiDestinazione = fuzz::scratchPath(QStringLiteral("estratti"));
    unzip.entryNames();
    unzip.UnZip();
    QStringList left = QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.removeAll(QStringLiteral("archivio.zip"));
    left.removeAll(QStringLiteral("estratti"));
    if (!left.isEmpty()) fuzz::invariantBroken("an entry landed outside the extraction folder");
    fuzz::clearScratch();
    return 0;
}
