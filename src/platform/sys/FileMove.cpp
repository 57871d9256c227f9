#include "platform/sys/FileMove.h"

#include "platform/base/AppError.h"
#include "platform/sys/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kl {

namespace {

constexpr int PathFileAccessError = 75;

void makeFolder(const QString& folder) {
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return;
    if (!QDir().mkdir(folder))
        raiseError(err::PathNotFound, "SpostaFile");
}

}  // namespace

void moveFile(const QString& source, const QString& destination) {
    const QString from = localPath(source);
    const QString to = localPath(destination);
    if (!QFileInfo(from).isFile())
        return;
    makeFolder(folderPart(to));
    if (QFileInfo::exists(to) && !QFile::remove(to))
        raiseError(err::PermissionDenied, "SpostaFile");
    // A rename where the file system allows it, else a copy then a removal.
    if (!QFile::rename(from, to))
        throw AppError(PathFileAccessError, "Path/File access error", "SpostaFile");
}

}  // namespace kl
