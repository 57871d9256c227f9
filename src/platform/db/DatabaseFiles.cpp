#include "platform/db/DatabaseFiles.h"

#include "platform/db/CommittedCopy.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHeader.h"
#include "platform/db/FileLock.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/SqlStatement.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <optional>

#include <unistd.h>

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

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

bool renamed(const QString& from, const QString& to) {
    return std::rename(nativeName(from).constData(), nativeName(to).constData()) == 0;
}

// The files beside a database that hold part of its state.
constexpr QString (*kStateBeside[])(const QString&) = {&db::journalPath, &db::walPath};

// `file` kept as `as` as it is, replacing what bore that name: a second name
// of the same file where the file system has them (no room needed),
// otherwise a copy of its bytes.
void keepAs(const QString& file, const QString& as) {
    TempFile temp(as);
    if (::link(nativeName(file).constData(), nativeName(temp.path()).constData()) != 0)
        db::copyBytes(file, temp.path(), as);
    temp.moveOver(as);
}

// The name a file is set aside under: `aside`, or when another program holds
// a file of that name, the first of "<name>_2.<extension>" ... that nobody
// holds. `lock` then holds it.
QString freeAsideName(const QString& aside, db::FileLock& lock) {
    constexpr int kNames = 100;
    const QFileInfo info(aside);
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString name =
            n == 1 ? aside : info.path() + u'/' + info.completeBaseName() + u'_' + QString::number(n) + extension;
        try {
            lock = lockForReplacing(name);
            return name;
        } catch (const AppError& e) {
            const bool held = e.number() == dberr::DatabaseOpenedExclusively || e.number() == dberr::FileInUse;
            if (!held || n == kNames) throw;
        }
    }
}

// A file in rollback-journal mode with nothing beside it: renamed, it is
// the same database under its new name.
bool standsAlone(const QString& path) {
    for (const auto beside : kStateBeside)
        if (QFileInfo::exists(beside(path))) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return !db::readFileHeader(file.read(db::kHeaderBytes), path).wal;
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
    for (const auto beside : kStateBeside) {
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

QString setAsideAndRestore(const QString& backup, const QString& target, const QString& aside) {
    requireFile(backup);
    const db::FileLock backupLock = lockForReplacing(backup);
    db::recoverInterruptedWrite(backup);
    const db::FileLock targetLock = lockForReplacing(target);
    // A backup that is not one file on its own is put back as a copy of its
    // committed state, as restoreDatabase puts it.
    std::optional<TempFile> copy;
    if (standsAlone(backup)) {
        db::checkWhole(backup, backup);
    } else {
        copy.emplace(target);
        copyChecked(backup, *copy, target);
    }
    QString keptAs;
    if (QFileInfo::exists(target)) {
        db::FileLock asideLock;
        keptAs = freeAsideName(aside, asideLock);
        keepAs(target, keptAs);
        for (const auto beside : kStateBeside)
            if (QFileInfo::exists(beside(target))) keepAs(beside(target), beside(keptAs));
        // What was beside the target is kept with it: it must not meet the
        // backup.
        if (QFileInfo::exists(db::journalPath(target)) && !QFile::remove(db::journalPath(target)))
            raiseDbError(dberr::CannotOpenFile, db::journalPath(target));
        db::retireWal(target);
    }
    if (copy) {
        copy->moveOver(target);
    } else if (renamed(backup, target)) {
        db::syncToDisk(QFileInfo(target).absolutePath());
        db::syncToDisk(QFileInfo(backup).absolutePath());
        return keptAs;
    } else {
        if (errno != EXDEV) raiseDbError(dberr::CannotOpenFile, target);
        TempFile across(target);
        copyChecked(backup, across, target);
        across.moveOver(target);
    }
    if (!QFile::remove(backup)) raiseDbError(dberr::CannotOpenFile, backup);
    return keptAs;
}

void moveDatabase(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isFile()) return;
    const db::FileLock sourceLock = lockForReplacing(source);
    const db::FileLock destinationLock = lockForReplacing(destination);
    // The state of the file replaced goes with it; nothing of it may meet
    // the file moved in.
    db::retireJournal(destination);
    db::retireWal(destination);
    if (!renamed(source, destination)) raiseDbError(dberr::CannotOpenFile, destination);
    for (const auto beside : kStateBeside)
        if (QFileInfo::exists(beside(source)) && !renamed(beside(source), beside(destination)))
            raiseDbError(dberr::CannotOpenFile, beside(destination));
    QFile::remove(db::shmPath(source));
    db::syncToDisk(QFileInfo(destination).absolutePath());
}

}  // namespace kl
