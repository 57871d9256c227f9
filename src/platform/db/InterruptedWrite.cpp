#include "platform/db/InterruptedWrite.h"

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

// A writer of another process holds its lock only briefly.
constexpr int kBusyTimeoutMs = 3000;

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

bool notADatabase(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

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
    if (notADatabase(rc)) raiseDbError(dberr::CorruptDatabase, databasePath);
    refuse(databasePath, rc);
}

void retireJournal(const QString& databasePath) {
    const QString journal = journalPath(databasePath);
    if (!QFileInfo::exists(journal)) return;
    if (QFileInfo::exists(databasePath)) {
        const int rc = playBack(databasePath);
        if (rc != SQLITE_OK && !notADatabase(rc)) refuse(databasePath, rc);
    }
    // Whatever is left is no journal of a committed state: not hot, or one
    // of a file that is gone or unreadable. It must not meet the new file.
    if (QFileInfo::exists(journal)) {
        qCWarning(lcRecovery).noquote() << "removing the journal" << journal << "of a replaced database";
        if (!QFile::remove(journal)) raiseDbError(dberr::CannotOpenFile, journal);
    }
    syncToDisk(QFileInfo(databasePath).absolutePath());
}

void syncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raiseFileError(errno, path);
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (synced != 0) raiseFileError(synced, path);
}

}  // namespace kl::db
