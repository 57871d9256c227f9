#include "startup/ProgramFolder.h"

#include "platform/base/ProgramPath.h"

#include <QCoreApplication>

namespace kl {

namespace {
QString& folderStore() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (folderStore().isEmpty()) return QCoreApplication::applicationDirPath();
    return folderStore();
}

void setProgramFolder(const QString& folder) {
    QString trimmed = folder;
    while (trimmed.size() > 1 && (trimmed.endsWith('/') || trimmed.endsWith('\\')))
        trimmed.chop(1);
    folderStore() = trimmed;
}

QString inProgramFolder(const QString& name) {
    return programpath::join(programFolder(), name);
}

}  // namespace kl
