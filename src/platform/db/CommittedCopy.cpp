#include "platform/db/CommittedCopy.h"

#include "platform/base/SystemCalls.h"
#include "platform/db/BusyTimeout.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileHeader.h"
#include "platform/db/InterruptedWrite.h"
#include "platform/db/SqliteErrors.h"
#include "platform/jetsql/TextCompare.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace kl::db {

namespace {

// Pages are read and written a buffer at a time.
constexpr qint64 kBufferBytes = 1 << 20;
// The most of a checked copy read through a memory map (the rest is read).
constexpr qint64 kCheckMapBytes = qint64(1) << 30;

class Connection {
public:
    Connection(const QString& path, int flags, const QString& shownAs) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            raiseDbError(dberr::CannotOpenFile, shownAs);
        }
        sqlite3_extended_result_codes(db_, 1);
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// SQLite's refusal to read `source`: busy (3356), the disk or the memory as
// any statement's, with the message of the connection `db` when it has one;
// 3343 naming it for a file that is not a database; any other refusal (a
// damaged file, a format SQLite does not read) is 3049 naming it.
[[noreturn]] void raiseReading(sqlite3* db, int rc, const QString& source) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: throwSqlite(db, rc);
    case SQLITE_NOTADB: raiseDbError(dberr::UnrecognizedFormat, source);
    default: raiseDbError(dberr::CorruptDatabase, source);
    }
}

void run(sqlite3* db, const char* sql, const QString& source) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseReading(db, sqlite3_extended_errcode(db), source);
}

// A new file written from the start; a failed write is told by its cause.
class NewFile {
public:
    NewFile(const QString& path, const QString& shownAs)
        : fd_(sys::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)),
          shownAs_(shownAs) {
        if (fd_ < 0) raiseFileError(errno, shownAs_);
    }
    ~NewFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void write(const char* bytes, qint64 size) {
        for (qint64 put = 0; put < size;) {
            const ssize_t n = sys::write(fd_, bytes + put, size_t(size - put));
            if (n < 0 && errno == EINTR) continue;
            // A write that stores nothing without an error has no room.
            if (n <= 0) raiseFileError(n < 0 ? errno : ENOSPC, shownAs_);
            put += n;
        }
    }
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) raiseFileError(errno, shownAs_);
    }

private:
    int fd_;
    QString shownAs_;
};

// SQLite's handle of the source file, under the shared lock of its own
// locking (which knows every connection of this process on the file, so
// that their locks stay): no writer commits while it is held.
class SharedRead {
public:
    // The lock is taken here, and let go at the end.
    SharedRead(sqlite3* db, const QString& source) : file_(fileOf(db, source)) {
        const int rc = file_->pMethods->xLock(file_, SQLITE_LOCK_SHARED);
        if (rc != SQLITE_OK) {
            file_ = nullptr;
            if ((rc & 0xff) == SQLITE_BUSY) raiseDbError(dberr::DatabaseOpenedExclusively, source);
            raiseDbError(dberr::DiskError);
        }
        unlock_ = true;
    }
    // The lock is the read transaction open on `db`, which keeps it.
    struct InTransaction {};
    SharedRead(sqlite3* db, const QString& source, InTransaction) : file_(fileOf(db, source)) {}
    ~SharedRead() {
        if (unlock_) file_->pMethods->xUnlock(file_, SQLITE_LOCK_NONE);
    }
    SharedRead(const SharedRead&) = delete;
    SharedRead& operator=(const SharedRead&) = delete;

    qint64 size() const {
        sqlite3_int64 size = 0;
        if (file_->pMethods->xFileSize(file_, &size) != SQLITE_OK) raiseDbError(dberr::DiskError);
        return size;
    }
    // SQLITE_OK, or SQLITE_IOERR_SHORT_READ for a read past the end.
    int read(char* into, qint64 bytes, qint64 at) const { return file_->pMethods->xRead(file_, into, int(bytes), at); }

private:
    static sqlite3_file* fileOf(sqlite3* db, const QString& source) {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
            raiseDbError(dberr::CannotOpenFile, source);
        return file;
    }

    sqlite3_file* file_ = nullptr;
    bool unlock_ = false;
};

// The pages of a file in rollback-journal mode, read through SQLite's
// handle of the file under its shared lock.
void copyPages(const SharedRead& from, const FileHeader& header, qint64 size, const QString& source,
               const QString& destination, const QString& shownAs) {
    const qint64 pageSize = header.pageSize;
    // Without a count of its own, the file's size counts them, a last page
    // cut short as a whole one.
    const qint64 pages = header.pages > 0 ? header.pages : (size + pageSize - 1) / pageSize;
    const qint64 total = pages * pageSize;
    if (pages <= 0 || size < total) raiseDbError(dberr::CorruptDatabase, source);
    const qint64 chunk = std::max(pageSize, kBufferBytes / pageSize * pageSize);
    // Left as it is allocated: every byte written is one read first.
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t(chunk));
    NewFile out(destination, shownAs);
    for (qint64 at = 0; at < total; at += chunk) {
        const qint64 n = std::min(chunk, total - at);
        const int rc = from.read(buffer.get(), n, at);
        if (rc == SQLITE_IOERR_SHORT_READ) raiseDbError(dberr::CorruptDatabase, source);
        if (rc != SQLITE_OK) raiseDbError(dberr::DiskError);
        // A file marked for WAL mode with no -wal file beside it is read as
        // a rollback-journal one: so is its copy.
        if (at == 0 && header.wal) {
            buffer[kFormatVersions] = kRollbackJournalFormat;
            buffer[kFormatVersions + 1] = kRollbackJournalFormat;
        }
        out.write(buffer.get(), n);
    }
    out.close();
}

// SQLite's failure to write the copy `to`, told by its cause.
[[noreturn]] void raiseWriting(sqlite3* to, int rc, const QString& shownAs) {
    if ((rc & 0xff) == SQLITE_FULL) raiseDbError(dberr::DiskFull);
    int systemError = 0;
    sqlite3_file_control(to, "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
    if (systemError != 0) raiseFileError(systemError, shownAs);
    throwSqlite(to, rc);
}

// A file in WAL mode through SQLite's backup, which reads the commits still
// in the -wal file under the read transaction open on `from`; the copy is
// then put in rollback-journal mode, which leaves no -wal or -shm file.
void copyThroughBackup(sqlite3* from, const QString& source, const QString& destination, const QString& shownAs) {
    const Connection to(destination, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, shownAs);
    // The copy is flushed to the disk once whole, when it is put in place.
    if (const int rc = sqlite3_exec(to.get(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr); rc != SQLITE_OK)
        raiseWriting(to.get(), sqlite3_extended_errcode(to.get()), shownAs);
    sqlite3_backup* backup = sqlite3_backup_init(to.get(), "main", from, "main");
    if (!backup) raiseWriting(to.get(), sqlite3_extended_errcode(to.get()), shownAs);
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        // The copy's file keeps the system's error of a write that failed;
        // any other failure is the source's.
        int systemError = 0;
        sqlite3_file_control(to.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &systemError);
        if ((rc & 0xff) == SQLITE_FULL || systemError != 0) raiseWriting(to.get(), rc, shownAs);
        raiseReading(nullptr, rc, source);
    }
    if (sqlite3_exec(to.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        raiseWriting(to.get(), sqlite3_extended_errcode(to.get()), shownAs);
}

// The header of the file of `size` bytes read through `read`.
FileHeader headerRead(const SharedRead& read, qint64 size, const QString& source) {
    QByteArray bytes(int(std::min<qint64>(size, kHeaderBytes)), Qt::Uninitialized);
    if (!bytes.isEmpty() && read.read(bytes.data(), bytes.size(), 0) != SQLITE_OK)
        raiseDbError(dberr::CorruptDatabase, source);
    return readFileHeader(bytes, source);
}

// SQLite's quick check of the main file of `db`: true when it says "ok".
bool quickCheckPasses(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    bool whole = sqlite3_prepare_v2(db, "PRAGMA main.quick_check", -1, &st, nullptr) == SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_ROW;
    whole = whole && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    return whole;
}

// The number a pragma of `db` answers, or nullopt.
std::optional<qint64> pragmaValue(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    std::optional<qint64> value;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return value;
}

// The connection of the program made to wait for nobody while this lives,
// as a connection of the copy's own waits for nobody: a writer of another
// process at work is met at once.
class WaitingForNobody {
public:
    explicit WaitingForNobody(sqlite3* db) : db_(db) { sqlite3_busy_timeout(db_, 0); }
    ~WaitingForNobody() { sqlite3_busy_timeout(db_, kBusyTimeoutMs); }
    WaitingForNobody(const WaitingForNobody&) = delete;
    WaitingForNobody& operator=(const WaitingForNobody&) = delete;

private:
    sqlite3* db_;
};

// The connection's main file read through a memory map while this lives,
// its own mapped size put back after: in a read transaction SQLite then
// takes every page but the first from the map of the file, not from the
// pages it keeps.
class MappedWhileChecking {
public:
    explicit MappedWhileChecking(sqlite3* db) : db_(db), before_(pragmaValue(db, "PRAGMA main.mmap_size")) {
        const QByteArray set = "PRAGMA main.mmap_size=" + QByteArray::number(kCheckMapBytes);
        mapped_ = before_ && pragmaValue(db_, set.constData()).value_or(0) > 0;
    }
    ~MappedWhileChecking() {
        if (!before_) return;
        const QByteArray put = "PRAGMA main.mmap_size=" + QByteArray::number(*before_);
        sqlite3_exec(db_, put.constData(), nullptr, nullptr, nullptr);
    }
    MappedWhileChecking(const MappedWhileChecking&) = delete;
    MappedWhileChecking& operator=(const MappedWhileChecking&) = delete;
    bool mapped() const { return mapped_; }

private:
    sqlite3* db_;
    std::optional<qint64> before_;
    bool mapped_ = false;
};

// A read transaction of the program's connection, begun by its first read
// (SQLite's shared lock, which no writer of any process commits past, held
// to the end) and ended by a commit, which writes nothing: a rollback would
// tell the connection's own readers that their rows were undone.
class ReadOnConnection {
public:
    explicit ReadOnConnection(sqlite3* db) : db_(db) {
        begun_ = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
        reading_ = begun_ && pragmaValue(db_, "PRAGMA main.schema_version").has_value() &&
                   sqlite3_txn_state(db_, "main") == SQLITE_TXN_READ;
    }
    ~ReadOnConnection() {
        if (begun_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadOnConnection(const ReadOnConnection&) = delete;
    ReadOnConnection& operator=(const ReadOnConnection&) = delete;
    bool reading() const { return reading_; }

private:
    sqlite3* db_;
    bool begun_ = false;
    bool reading_ = false;
};

std::function<void(const QString&)>& checkingOnConnectionHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace

bool copyCheckedOnConnection(sqlite3* db, const QString& source, const QString& destination, const QString& shownAs) {
    // A killed writer's journal beside the file would be played back at the
    // connection's first read, and a -wal's commits are read through the
    // backup: such a file is copied and checked as a file of its own.
    if (QFileInfo::exists(journalPath(source)) || QFileInfo::exists(walPath(source))) return false;
    const WaitingForNobody noWait(db);
    // Without a page kept from before, the first page too is read from the
    // file in the transaction.
    sqlite3_db_release_memory(db);
    const MappedWhileChecking map(db);
    if (!map.mapped()) return false;
    const ReadOnConnection transaction(db);
    // Whatever keeps the read from starting (another program's write, a
    // file that is no database any more) is met again and told as the copy
    // of a file of its own tells it.
    if (!transaction.reading()) return false;
    const SharedRead read(db, source, SharedRead::InTransaction{});
    const qint64 size = read.size();
    const FileHeader header = headerRead(read, size, source);
    if (header.wal) return false;
    copyPages(read, header, size, source, destination, shownAs);
    if (checkingOnConnectionHook()) checkingOnConnectionHook()(source);
    // The pages just copied, read again from the file in the same
    // transaction, walked with the schema the connection has read.
    if (!quickCheckPasses(db)) raiseDbError(dberr::CorruptDatabase, source);
    return true;
}

void setCheckingOnConnection(std::function<void(const QString& source)> hook) {
    checkingOnConnectionHook() = std::move(hook);
}

void copyCommittedState(const QString& source, const QString& destination, const QString& shownAs) {
    const Connection from(source, SQLITE_OPEN_READONLY, source);
    qint64 size = 0;
    FileHeader header;
    {
        // The header read under the shared lock, through the handle SQLite
        // opened without reading anything: a file in WAL mode without its
        // -wal gets none, and the schema is not loaded.
        const SharedRead read(from.get(), source);
        size = read.size();
        header = headerRead(read, size, source);
        // SQLite reads the frames of a -wal beside the file whatever mode
        // its header was left in: they are commits of the file.
        if (QFileInfo(walPath(source)).size() <= 0) {
            copyPages(read, header, size, source, destination, shownAs);
            return;
        }
    }
    // Commits in the -wal: SQLite's backup reads them under a read
    // transaction, a snapshot that no checkpoint passes.
    run(from.get(), "BEGIN", source);
    run(from.get(), "PRAGMA schema_version", source);
    copyThroughBackup(from.get(), source, destination, shownAs);
    run(from.get(), "COMMIT", source);
}

void copyBytes(const QString& source, const QString& destination, const QString& shownAs) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) raiseFileError(EACCES, source);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size_t(kBufferBytes));
    NewFile out(destination, shownAs);
    for (;;) {
        const qint64 n = from.read(buffer.get(), kBufferBytes);
        if (n < 0) raiseDbError(dberr::DiskError);
        if (n == 0) break;
        out.write(buffer.get(), n);
    }
    out.close();
}

void checkWhole(const QString& path, const QString& shownAs) {
    const Connection db(path, SQLITE_OPEN_READONLY, shownAs);
    // Text columns and their indexes are in the engine's letter-case-blind
    // order: the schema names it.
    jet::registerCollation(db.get());
    // The file is read once, whole, and nobody else has it: through a
    // memory map, without a copy of every page into SQLite's cache.
    const QByteArray map = "PRAGMA mmap_size=" + QByteArray::number(kCheckMapBytes);
    sqlite3_exec(db.get(), map.constData(), nullptr, nullptr, nullptr);
    // Whatever stops the check (a page that is not one, a file that is not a
    // database any more) is damage.
    if (!quickCheckPasses(db.get())) raiseDbError(dberr::CorruptDatabase, shownAs);
}

}  // namespace kl::db
