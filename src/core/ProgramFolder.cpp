#include "core/ProgramFolder.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ProgramPath.h"

#include <QCoreApplication>
#include <QFile>

namespace kl {

QString programFolder() {
    if (g_PathApp.isEmpty()) return QCoreApplication::applicationDirPath();
    QString folder = g_PathApp;
    while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\'))) folder.chop(1);
    return folder;
}

void setProgramFolder(const QString& folder) {
    QString trimmed = folder;
    while (trimmed.size() > 1 && (trimmed.endsWith('/') || trimmed.endsWith('\\'))) trimmed.chop(1);
    g_PathApp = trimmed.isEmpty() ? QString() : trimmed + '/';
}

QString inProgramFolder(const QString& name) { return programpath::join(programFolder(), name); }

void removeFromProgramFolder(const QString& name) {
    const QString path = inProgramFolder(name);
    if (QFile::exists(path) && !QFile::remove(path))
        throw AppError(75, QStringLiteral("Impossibile eliminare il file ") + name);
}

}  // namespace kl
