#include "platform/db/ReplacementFile.h"

#include "platform/base/SystemCalls.h"
#include "platform/db/DbErrors.h"
#include "platform/db/InterruptedWrite.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace kl::db {

namespace {

// The new file takes the group and the permissions of the file it replaces
// (a database shared by a group stays the group's), where the system allows
// them: a file system that refuses them gives the new file those it gives
// every file.
void keepGroupAndPermissions(const QString& file, const QString& replaced) {
    struct stat existing {};
    if (::stat(QFile::encodeName(replaced).constData(), &existing) != 0) return;
    const QByteArray name = QFile::encodeName(file);
    sys::chown(name.constData(), uid_t(-1), existing.st_gid);
    sys::chmod(name.constData(), existing.st_mode & 07777);
}

}  // namespace

ReplacementFile::ReplacementFile(const QString& target) : path_(target + QStringLiteral(".kl-tmp")) { removeAll(); }

ReplacementFile::~ReplacementFile() {
    if (!kept_) removeAll();
}

void ReplacementFile::moveOver(const QString& target) {
    syncToDisk(path_);
    for (const QString& beside : {journalPath(path_), walPath(path_)})
        if (QFileInfo::exists(beside)) raiseDbError(dberr::CannotOpenFile, path_);
    foldIntoFile(target);
    keepGroupAndPermissions(path_, target);
    if (sys::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0)
        raiseDbError(dberr::CannotOpenFile, target);
    kept_ = true;
    syncToDisk(QFileInfo(target).absolutePath());
}

void ReplacementFile::removeAll() const {
    for (const QString& file : {path_, journalPath(path_), walPath(path_), shmPath(path_)}) QFile::remove(file);
}

}  // namespace kl::db
