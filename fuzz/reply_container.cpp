// The reply container a central service sends back: split into its files in
// a scratch program folder. No file may land outside that folder.

#include "FuzzSupport.h"

#include "core/ProgramFolder.h"
#include "core/ReplyContainer.h"
#include "platform/base/AppError.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzz::scratchPath(QStringLiteral("programma"));
    QDir().mkpath(folder);
    kl::setProgramFolder(folder);
    QFile container(QDir(folder).filePath(QStringLiteral("tmpFiles.tx1")));
    if (!container.open(QIODevice::WriteOnly)) fuzz::invariantBroken("cannot write the container");
    container.write(fuzz::bytesOf(data, size));
    container.close();

    SeparaFileScaricati();

    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!entry.isFile()) fuzz::invariantBroken("the container made something other than a file");
        try {
            LeggiFileTestoApp(entry.fileName());
        } catch (const kl::AppError&) {
        }
    }
    if (QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
        QStringList{QStringLiteral("programma")})
        fuzz::invariantBroken("a file landed outside the program folder");
    fuzz::clearScratch();
    return 0;
}
