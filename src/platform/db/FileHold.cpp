#include "platform/db/FileHold.h"

#include "platform/base/SystemCalls.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommittedCopy.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/OpenConnections.h"
#include "platform/db/ReplacementFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace kl::db {

namespace {

std::function<void(const QString&)>& beforeReplacingHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void beforeReplacing(const QString& path) {
    if (beforeReplacingHook()) beforeReplacingHook()(path);
}

std::function<void(const QString&)>& beforeHoldingHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, path);
}

bool refusedAsInUse(const AppError& e) {
    return e.number() == dberr::DatabaseOpenedExclusively || e.number() == dberr::FileInUse;
}

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

bool renamed(const QString& from, const QString& to) {
    return sys::rename(nativeName(from).constData(), nativeName(to).constData()) == 0;
}

// The files beside a database that hold part of its state, and the index
// of a -wal, which holds none.
constexpr QString (*kStateBeside[])(const QString&) = {&journalPath, &walPath};
constexpr QString (*kAllBeside[])(const QString&) = {&journalPath, &walPath, &shmPath};

// The committed state of `source` into the temporary file, checked whole
// before it may take the destination's place: a damaged source is refused
// (3049) and the destination stays as it was.
void copyChecked(const QString& source, const ReplacementFile& temp, const QString& destination) {
    // A connection of the program idle on the source has read its schema
    // already: the check walks the pages with it instead of reading the
    // schema of the copy again.
    if (DbCore* open = idleConnectionOn(source);
        open && copyCheckedOnConnection(open->handle(), source, temp.path(), destination))
        return;
    copyCommittedState(source, temp.path(), destination);
    checkWhole(temp.path(), source);
}

// `file` kept as `as` as it is, replacing what bore that name: a second name
// of the same file where the file system has them (no room needed),
// otherwise (FAT, some network shares) a copy of its bytes.
void keepAs(const QString& file, const QString& as) {
    ReplacementFile temp(as);
    if (sys::link(nativeName(file).constData(), nativeName(temp.path()).constData()) != 0)
        copyBytes(file, temp.path(), as);
    temp.moveOver(as);
}

// A file in rollback-journal mode with nothing beside it: renamed, it is
// the same database under its new name.
bool standsAlone(const QString& path) {
    for (const auto beside : kStateBeside)
        if (QFileInfo::exists(beside(path))) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return !readFileHeader(file.read(kHeaderBytes), path).wal;
}

// A file that is gone, and what was beside it with it: a failure between
// the removals leaves the name's leftovers, which hold nothing of any file
// put there later (foldIntoFile removes them).
void removeWithWhatIsBeside(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path)) raiseDbError(dberr::CannotOpenFile, path);
    for (const auto beside : kAllBeside)
        if (QFileInfo::exists(beside(path)) && !QFile::remove(beside(path)))
            raiseDbError(dberr::CannotOpenFile, beside(path));
}

}  // namespace

FileHold::FileHold(const QString& path, WhenRefused whenRefused) : path_(path) {
    if (beforeHoldingHook()) beforeHoldingHook()(path);
    try {
        lock_ = FileLock(path, LockMode::Exclusive);
    } catch (const AppError& e) {
        if (whenRefused == WhenRefused::Raise || !refusedAsInUse(e)) throw;
        refusal_ = e;
    }
}

std::optional<quint32> FileHold::changeCounter() const { return committedChangeCounter(path_); }

std::optional<CommitMark> FileHold::lastCommitMark() const { return db::lastCommitMark(path_); }

FileHeader FileHold::header() const {
    requireFile(path_);
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) raiseFileError(EACCES, path_);
    return readFileHeader(file.read(kHeaderBytes), path_);
}

bool FileHold::sameBytesAs(const QString& other) const {
    QFile x(path_), y(other);
    if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) || x.size() != y.size()) return false;
    constexpr qint64 kBlock = 1 << 20;
    for (;;) {
        const QByteArray bx = x.read(kBlock);
        const QByteArray by = y.read(kBlock);
        if (bx != by) return false;
        if (bx.isEmpty()) return x.atEnd() && y.atEnd();
    }
}

void FileHold::checkReplaceable() const {
    if (refusal_) throw *refusal_;
    if (!lock_.held()) raiseDbError(dberr::DatabaseOpenedExclusively, path_);
    if (FileLock::holdersInProcess(path_) > 1) raiseDbError(dberr::FileInUse, path_);
    if (openedByAnotherProgram(path_)) raiseDbError(dberr::DatabaseOpenedExclusively, path_);
}

FileHold FileHold::holdFreeName(const QString& name) {
    constexpr int kNames = 100;
    const QFileInfo info(name);
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1;; ++n) {
        const QString candidate =
            n == 1 ? name : info.path() + u'/' + info.completeBaseName() + u'_' + QString::number(n) + extension;
        try {
            FileHold hold(candidate);
            hold.checkReplaceable();
            return hold;
        } catch (const AppError& e) {
            if (!refusedAsInUse(e) || n == kNames) throw;
        }
    }
}

void FileHold::setAside(const QString& aside) {
    beforeReplacing(path_);
    requireFile(path_);
    checkReplaceable();
    const FileHold asideHold(aside);
    asideHold.checkReplaceable();
    ReplacementFile temp(aside);
    copyBytes(path_, temp.path(), aside);
    temp.moveOver(aside);
    // What is beside the file holds part of its state: it goes with it.
    for (const auto beside : kStateBeside) {
        if (!QFileInfo::exists(beside(path_))) continue;
        ReplacementFile part(beside(aside));
        copyBytes(beside(path_), part.path(), aside);
        part.moveOver(beside(aside));
    }
}

void FileHold::replaceWithCopyOf(const QString& source) {
    beforeReplacing(path_);
    requireFile(source);
    checkReplaceable();
    const FileLock sourceLock(source, LockMode::Shared);
    recoverInterruptedWrite(source);
    ReplacementFile temp(path_);
    copyChecked(source, temp, path_);
    temp.moveOver(path_);
}

QString FileHold::putBack(const QString& backup, const QString& aside) {
    beforeReplacing(path_);
    requireFile(backup);
    checkReplaceable();
    const FileHold backupHold(backup);
    backupHold.checkReplaceable();
    recoverInterruptedWrite(backup);
    // A backup that is not one file on its own is put back as a copy of its
    // committed state, as restoreDatabase puts it.
    std::optional<ReplacementFile> copy;
    if (standsAlone(backup)) {
        checkWhole(backup, backup);
    } else {
        copy.emplace(path_);
        copyChecked(backup, *copy, path_);
    }
    QString keptAs;
    if (QFileInfo::exists(path_)) {
        // A killed writer's journal played back first where SQLite can, so
        // that the file is whole at its name until the backup takes it; one
        // it cannot read is kept as it is, with its journal.
        try {
            recoverInterruptedWrite(path_);
        } catch (const AppError& e) {
            if (e.number() != dberr::CorruptDatabase && e.number() != dberr::CannotOpenFile) throw;
        }
        const FileHold asideHold = holdFreeName(aside);
        keptAs = asideHold.path();
        keepAs(path_, keptAs);
        for (const auto beside : kStateBeside)
            if (QFileInfo::exists(beside(path_))) keepAs(beside(path_), beside(keptAs));
        // What was beside the file is kept with it: it must not meet the
        // backup.
        for (const auto beside : kAllBeside)
            if (QFileInfo::exists(beside(path_)) && !QFile::remove(beside(path_)))
                raiseDbError(dberr::CannotOpenFile, beside(path_));
    } else {
        // A name whose file is gone: what the file left beside it belongs
        // to nobody and must never be played over the backup.
        foldIntoFile(path_);
    }
    if (copy) {
        copy->moveOver(path_);
    } else if (renamed(backup, path_)) {
        syncToDisk(QFileInfo(path_).absolutePath());
        removeWithWhatIsBeside(backup);
        syncToDisk(QFileInfo(backup).absolutePath());
        return keptAs;
    } else {
        if (errno != EXDEV) raiseDbError(dberr::CannotOpenFile, path_);
        ReplacementFile across(path_);
        copyChecked(backup, across, path_);
        across.moveOver(path_);
    }
    removeWithWhatIsBeside(backup);
    syncToDisk(QFileInfo(backup).absolutePath());
    return keptAs;
}

void FileHold::moveOver(FileHold& destination) {
    beforeReplacing(path_);
    requireFile(path_);
    checkReplaceable();
    destination.checkReplaceable();
    // Each file is made one file on its own first, its journal played back
    // and the commits of its -wal written into it: a failure or a kill
    // from here on finds each whole with its commits, and the one rename
    // moves all of the file at once.
    foldIntoFile(path_);
    foldIntoFile(destination.path_);
    if (!renamed(path_, destination.path_)) raiseDbError(dberr::CannotOpenFile, destination.path_);
    syncToDisk(QFileInfo(destination.path_).absolutePath());
    if (QFileInfo(path_).absolutePath() != QFileInfo(destination.path_).absolutePath())
        syncToDisk(QFileInfo(path_).absolutePath());
}

void FileHold::setBeforeReplacing(std::function<void(const QString&)> hook) { beforeReplacingHook() = std::move(hook); }

void FileHold::setBeforeHolding(std::function<void(const QString&)> hook) { beforeHoldingHook() = std::move(hook); }

}  // namespace kl::db
