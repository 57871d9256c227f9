#include "platform/db/DatabaseFiles.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/SqliteErrors.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace kl {

namespace {

// A file beside `target` that is removed unless kept. A journal left
// beside it by an earlier copy that was killed goes with it: it must never
// be played back onto the new content.
class TempFile {
public:
    explicit TempFile(const QString& target) : path_(target + QStringLiteral(".kl-tmp")) { removeAll(); }
    ~TempFile() {
        if (!kept_) removeAll();
    }
    const QString& path() const { return path_; }

    // Puts the complete, flushed file in place of `target` in one step: the
    // old file stays whole until the rename, and no journal of the old file
    // is left to be played back onto the new one. The caller holds `target`
    // exclusively.
    void moveOver(const QString& target) {
        db::syncToDisk(path_);
        if (QFileInfo::exists(db::journalPath(path_))) raiseDbError(dberr::CannotOpenFile, path_);
        db::retireJournal(target);
        if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target).constData()) != 0) {
            raiseDbError(dberr::CannotOpenFile, target);
        }
        kept_ = true;
        db::syncToDisk(QFileInfo(target).absolutePath());
    }

private:
    void removeAll() const {
        QFile::remove(path_);
        QFile::remove(db::journalPath(path_));
    }

    QString path_;
    bool kept_ = false;
};

// The lock of a file about to be replaced: 3356 when another process has it
// open, 3045 when a handle of this process does.
db::FileLock lockForReplacing(const QString& target) {
    if (db::FileLock::holdersInProcess(target) > 0) raiseDbError(dberr::FileInUse, target);
    return db::FileLock(target, db::LockMode::Exclusive);
}

class RawConnection {
public:
    RawConnection(const QString& path, int flags) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            raiseDbError(dberr::CannotOpenFile, path);
        }
    }
    ~RawConnection() { sqlite3_close_v2(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

void requireFile(const QString& path) {
    if (!QFileInfo(path).isFile()) raiseDbError(dberr::FileNotFound, path);
}

void runSql(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) db::throwSqlite(db, rc);
}

// The bytes of `source` into the new file `destination` (flushed to the
// disk by the move that puts it in place).
void copyBytes(const QString& source, const QString& destination) {
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) raiseDbError(dberr::CannotOpenFile, source);
    const int out = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        ::close(in);
        raiseDbError(dberr::CannotOpenFile, destination);
    }
    // Left as it is allocated: every byte written is one read first.
    constexpr size_t kBuffer = 1 << 20;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBuffer);
    bool copied = true;
    for (;;) {
        const ssize_t got = ::read(in, buffer.get(), kBuffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        for (ssize_t put = 0; put < got && copied;) {
            const ssize_t n = ::write(out, buffer.get() + put, size_t(got - put));
            if (n < 0 && errno == EINTR) continue;
            copied = n > 0;
            put += n;
        }
        if (!copied) break;
    }
    ::close(in);
    if (::close(out) != 0) copied = false;
    if (!copied) raiseDbError(dberr::CannotOpenFile, destination);
}

// Reads a file's first page and its schema cookie, which starts a read
// transaction: SQLite refuses there a file that is not a database of its
// format and one whose header counts more pages than the file holds (a copy
// cut short), without reading and parsing the whole schema.
constexpr const char* kReadHeader = "PRAGMA schema_version";

// Whether the file opens as a database whose header reads whole.
bool opensWhole(const QString& path) {
    RawConnection db(path, SQLITE_OPEN_READONLY);
    return sqlite3_exec(db.get(), kReadHeader, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Copies a database file byte for byte, consistent whatever other handles
// of this process are doing: the bytes are read under a read transaction
// of SQLite on the file, which no writer can commit past (and a writer of
// this process whose uncommitted pages are in the file makes the copy fail
// as busy). A file that SQLite cannot read is refused before anything is
// copied; the copy is then checked to open whole. It is the source page
// for page, so reading every page of it again (an integrity check) would
// cost several times the copy and find nothing new.
void backupInto(const QString& source, const QString& destination) {
    RawConnection from(source, SQLITE_OPEN_READONLY);
    runSql(from.get(), "BEGIN");
    runSql(from.get(), kReadHeader);
    copyBytes(source, destination);
    runSql(from.get(), "COMMIT");
    if (!opensWhole(destination)) raiseDbError(dberr::CorruptDatabase, source);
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
    backupInto(source, temp.path());
    temp.moveOver(destination);
}

void restoreDatabase(const QString& backup, const QString& target) {
    requireFile(backup);
    const db::FileLock backupLock(backup, db::LockMode::Shared);
    db::recoverInterruptedWrite(backup);
    const db::FileLock targetLock = lockForReplacing(target);
    TempFile temp(target);
    backupInto(backup, temp.path());
    temp.moveOver(target);
}

}  // namespace kl
