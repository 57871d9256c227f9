#include "platform/db/InterruptedWrite.h"

#include "platform/base/DiskSync.h"
#include "platform/db/BusyTimeout.h"
#include "platform/db/DbErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <sqlite3.h>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace kl::db {

namespace {

Q_LOGGING_CATEGORY(lcRecovery, "kl.db.recovery")

// Opens the file read-write and reads it once: SQLite plays a hot journal
// back at the first read. Returns SQLite's extended result code.
int playBack(const QString& databasePath) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = sqlite3_exec(db, "PRAGMA synchronous=FULL; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(db);
    }
    sqlite3_close_v2(db);
    return rc;
}

// SQLite's refusals to play a journal back that come from the file or its
// folder: they cannot be written, opened or read from the disk. Any other
// refusal (not a database, damaged, a format it does not read) is the
// file's own.
bool cannotWrite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH: return true;
    default: return false;
    }
}

// SQLite's locks, as its Unix files place them: the database file's lock
// bytes (pending, reserved and the shared range), and in the -shm file the
// byte every connection to a WAL-mode file holds while it is connected.
constexpr off_t kPendingByte = 0x40000000;
constexpr off_t kDatabaseLockBytes = 2 + 510;
constexpr off_t kShmConnectedByte = 128;

// True when another process holds a lock on the bytes [start, start + length)
// of `path`. The test takes no lock; the descriptor it opens must not be one
// of a file that this process has open through SQLite (closing it would
// drop that connection's locks), which the callers make sure of.
bool lockedByOthers(const QString& path, off_t start, off_t length) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    const bool locked = ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

[[noreturn]] void refuse(const QString& databasePath, int rc) {
    qCWarning(lcRecovery).noquote() << "the interrupted write of" << databasePath
                                    << "cannot be rolled back:" << sqlite3_errstr(rc)
                                    << "- the file and its folder must be writable";
    raiseDbError(dberr::CannotOpenFile, databasePath);
}

}  // namespace

QString journalPath(const QString& databasePath) { return databasePath + QStringLiteral("-journal"); }

void recoverInterruptedWrite(const QString& databasePath) {
    if (!QFileInfo::exists(journalPath(databasePath))) return;
    const int rc = playBack(databasePath);
    if (rc == SQLITE_OK) return;
    // A journal that another connection holds locked belongs to a write in
    // progress, not to one that was cut off: the file opens as usual.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) return;
    if (!cannotWrite(rc)) raiseDbError(dberr::CorruptDatabase, databasePath);
    refuse(databasePath, rc);
}

QString walPath(const QString& databasePath) { return databasePath + QStringLiteral("-wal"); }

QString shmPath(const QString& databasePath) { return databasePath + QStringLiteral("-shm"); }

bool openedByAnotherProgram(const QString& databasePath) {
    return lockedByOthers(databasePath, kPendingByte, kDatabaseLockBytes) ||
           (QFileInfo::exists(shmPath(databasePath)) && lockedByOthers(shmPath(databasePath), kShmConnectedByte, 1));
}

void foldIntoFile(const QString& databasePath) {
    const QString journal = journalPath(databasePath);
    const QString wal = walPath(databasePath);
    const QString shm = shmPath(databasePath);
    if (!QFileInfo::exists(journal) && !QFileInfo::exists(wal) && !QFileInfo::exists(shm)) return;
    if (openedByAnotherProgram(databasePath)) raiseDbError(dberr::DatabaseOpenedExclusively, databasePath);
    if (QFileInfo::exists(databasePath)) {
        // Read once through a connection of its own: a hot journal is played
        // back at the first read, and the last connection of a file with a
        // -wal writes its commits into the file as it closes and removes it.
        const int rc = playBack(databasePath);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            raiseDbError(dberr::DatabaseOpenedExclusively, databasePath);
        if (rc != SQLITE_OK && cannotWrite(rc)) refuse(databasePath, rc);
        if (rc == SQLITE_OK && QFileInfo(wal).size() > 0) {
            qCWarning(lcRecovery).noquote() << "the commits in" << wal << "could not be written into the file";
            raiseDbError(dberr::CannotOpenFile, databasePath);
        }
    }
    bool removed = false;
    for (const QString& file : {journal, wal, shm}) {
        if (!QFileInfo::exists(file)) continue;
        qCWarning(lcRecovery).noquote() << "removing" << file << ", which holds nothing of the file";
        if (!QFile::remove(file)) raiseDbError(dberr::CannotOpenFile, file);
        removed = true;
    }
    if (removed) syncToDisk(QFileInfo(databasePath).absolutePath());
}

void syncToDisk(const QString& path) {
    if (const int synced = syncPath(path); synced != 0) raiseFileError(synced, path);
}

}  // namespace kl::db
