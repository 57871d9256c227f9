#include "platform/sys/FileMove.h"

#include "platform/base/AppError.h"
#include "platform/base/DiskSync.h"
#include "platform/base/SystemCalls.h"
#include "platform/sys/LocalPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kl {

namespace {

constexpr int PathFileAccessError = 75;
constexpr int DiskFullError = 61;
const QString kSource = QStringLiteral("SpostaFile");

void makeFolder(const QString& folder) {
    if (folder.isEmpty() || QFileInfo(folder).isDir()) return;
    if (!QDir().mkdir(folder)) raiseError(err::PathNotFound, kSource);
}

[[noreturn]] void raiseMoveError(int error) {
    if (error == EACCES || error == EPERM || error == EROFS) raiseError(err::PermissionDenied, kSource);
    if (error == ENOSPC || error == EDQUOT)
        throw AppError(DiskFullError, standardErrorDescription(DiskFullError), kSource);
    throw AppError(PathFileAccessError, standardErrorDescription(PathFileAccessError), kSource);
}

bool renameOver(const QString& from, const QString& to) {
    return sys::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Another file system: a complete, flushed copy under a temporary name in the
// destination's folder is renamed over the destination, then the source goes.
void copyAcross(const QString& from, const QString& to) {
    const QString temp = to + QStringLiteral(".kl-tmp");
    QFile::remove(temp);
    bool copied = QFile::copy(from, temp);
    if (copied) {
        QFile out(temp);
        copied = out.open(QIODevice::ReadWrite) && syncDescriptor(out.handle()) == 0;
    }
    const int error = errno;
    if (!copied || !renameOver(temp, to)) {
        const int failure = copied ? errno : error;
        QFile::remove(temp);
        raiseMoveError(failure);
    }
    // The destination is whole; a source that stays must not pass for moved.
    if (::unlink(QFile::encodeName(from).constData()) != 0) raiseMoveError(errno);
}

}  // namespace

void moveFile(const QString& source, const QString& destination, FolderSync sync) {
    const QString from = localPath(source);
    const QString to = localPath(destination);
    if (!QFileInfo(from).isFile()) return;
    makeFolder(folderPart(to));
    // One rename replaces the destination: it is never missing, and stays as
    // it was when the move fails.
    if (!renameOver(from, to)) {
        if (errno != EXDEV) raiseMoveError(errno);
        copyAcross(from, to);
    }
    if (sync == FolderSync::Now) syncFolderOf(to);
}

}  // namespace kl
