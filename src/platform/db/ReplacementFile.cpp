#include "platform/db/ReplacementFile.h"

#include "platform/db/DbErrors.h"
#include "platform/db/InterruptedWrite.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kl::db {

ReplacementFile::ReplacementFile(const QString& target) : path_(target + QStringLiteral(".kl-tmp")) { removeAll(); }

ReplacementFile::~ReplacementFile() {
    if (!kept_) removeAll();
}

void ReplacementFile::moveOver(const QString& target) {
    syncToDisk(path_);
    for (const QString& beside : {journalPath(path_), walPath(path_)})
        if (QFileInfo::exists(beside)) raiseDbError(dberr::CannotOpenFile, path_);
    foldIntoFile(target);
    if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0)
        raiseDbError(dberr::CannotOpenFile, target);
    kept_ = true;
    syncToDisk(QFileInfo(target).absolutePath());
}

void ReplacementFile::removeAll() const {
    for (const QString& file : {path_, journalPath(path_), walPath(path_), shmPath(path_)}) QFile::remove(file);
}

}  // namespace kl::db
