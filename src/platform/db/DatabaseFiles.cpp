#include "platform/db/DatabaseFiles.h"

#include "platform/db/CommittedCopy.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/SqlStatement.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace kl {

namespace {

// A file beside `target` that is removed unless kept. A journal, -wal or
// -shm left beside it by an earlier copy that was killed goes with it: it
// must never be played back onto the new content.
class TempFile {
public:
    explicit TempFile(const QString& target) : path_(target + QStringLiteral(".kl-tmp")) { removeAll(); }
    ~TempFile() {
        if (!kept_) removeAll();
    }
    const QString& path() const { return path_; }

    // Puts the complete, flushed file in place of `target` in one step: the
    // old file stays whole until the rename, and no journal or -wal of the
    // old file is left to be played back onto the new one. The caller holds
    // `target` exclusively.
    void moveOver(const QString& target) {
        db::syncToDisk(path_);
        for (const QString& beside : {db::journalPath(path_), db::walPath(path_)})
            if (QFileInfo::exists(beside)) raiseDbError(dberr::CannotOpenFile, path_);
        db::retireJournal(target);
        db::retireWal(target);
        if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0) {
            raiseDbError(dberr::CannotOpenFile, target);
        }
        kept_ = true;
        db::syncToDisk(QFileInfo(target).absolutePath());
    }

private:
    void removeAll() const {
        for (const QString& file : {path_, db::journalPath(path_), db::walPath(path_), db::shmPath(path_)})
            QFile::remove(file);
    }

    QString path_;
    bool kept_ = false;
};

// The lock of a file about to be replaced: 3356 when another process has it
// open (through this layer, or another program through SQLite), 3045 when a
// handle of this process does.
db::FileLock lockForReplacing(const QString& target) {
    if (db::FileLock::holdersInProcess(target) > 0) raiseDbError(dberr::FileInUse, target);
    db::FileLock lock(target, db::LockMode::Exclusive);
    if (db::openedByAnotherProgram(target)) raiseDbError(dberr::DatabaseOpenedExclusively, target);
    return lock;
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, path);
}

// The committed state of `source` into the temporary file, checked whole
// before it may take the destination's place: a damaged source is refused
// (3049) and the destination stays as it was.
void copyChecked(const QString& source, const TempFile& temp, const QString& destination) {
    db::copyCommittedState(source, temp.path(), destination);
    db::checkWhole(temp.path(), source);
}

}  // namespace

void compactDatabase(const QString& source, const QString& destination, const QString& password) {
    requireFile(source);
    if (QFileInfo::exists(destination)) raiseDbError(dberr::DatabaseExists);
    OpenOptions options;
    options.exclusive = true;
    options.password = password;
    auto core = db::DbCore::open(source, options);
    const db::FileLock destinationLock = lockForReplacing(destination);
    TempFile temp(destination);
    db::SqlStatement vacuum(core->handle(), QStringLiteral("VACUUM INTO ?"));
    vacuum.bind(1, Variant(temp.path()));
    vacuum.run();
    vacuum = db::SqlStatement();
    core->close();
    temp.moveOver(destination);
}

void repairDatabase(const QString& path, const QString& password) {
    requireFile(path);
    OpenOptions options;
    options.exclusive = true;
    options.password = password;
    auto core = db::DbCore::open(path, options);
    const auto healthy = [&] {
        return db::queryScalar(core->handle(), QStringLiteral("PRAGMA integrity_check")).stringValue() ==
               QLatin1String("ok");
    };
    if (healthy()) return;
    db::execSql(core->handle(), QStringLiteral("REINDEX"));
    if (!healthy()) raiseDbError(dberr::CorruptDatabase, path);
}

void copyDatabase(const QString& source, const QString& destination) {
    requireFile(source);
    const db::FileLock sourceLock(source, db::LockMode::Shared);
    db::recoverInterruptedWrite(source);
    const db::FileLock destinationLock = lockForReplacing(destination);
    TempFile temp(destination);
    copyChecked(source, temp, destination);
    temp.moveOver(destination);
}

void setDatabaseAside(const QString& path, const QString& aside) {
    requireFile(path);
    const db::FileLock pathLock = lockForReplacing(path);
    const db::FileLock asideLock = lockForReplacing(aside);
    TempFile temp(aside);
    db::copyBytes(path, temp.path(), aside);
    temp.moveOver(aside);
    // What is beside the file holds part of its state: it goes with it.
    for (const auto beside : {&db::journalPath, &db::walPath}) {
        if (!QFileInfo::exists(beside(path))) continue;
        TempFile part(beside(aside));
        db::copyBytes(beside(path), part.path(), aside);
        part.moveOver(beside(aside));
    }
}

void restoreDatabase(const QString& backup, const QString& target) {
    requireFile(backup);
    const db::FileLock backupLock(backup, db::LockMode::Shared);
    db::recoverInterruptedWrite(backup);
    const db::FileLock targetLock = lockForReplacing(target);
    TempFile temp(target);
    copyChecked(backup, temp, target);
    temp.moveOver(target);
}

}  // namespace kl
