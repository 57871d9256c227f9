#include "platform/db/ChangeCounter.h"

#include "platform/db/DbErrors.h"
#include "platform/db/SqliteErrors.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace kl::db {

namespace change_counter {

constexpr int kHeaderBytes = 100;
// The header's write and read versions: 2 in WAL mode.
constexpr int kHeaderFormatVersions = 18;
constexpr unsigned char kHeaderWal = 2;
constexpr int kChangeCounter = 24;
constexpr int kWaitMs = 3000;

class HeaderReader {
public:
    explicit HeaderReader(const QString& path) {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            raiseDbError(dberr::CannotOpenFile, path);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kWaitMs);
    }
    ~HeaderReader() {
        if (reading_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
    HeaderReader(const HeaderReader&) = delete;
    HeaderReader& operator=(const HeaderReader&) = delete;

    // The file's header through SQLite's own handle; false when
    // they cannot be read whole.
    bool readHeader(unsigned char* into) const {
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
            !file->pMethods)
            return false;
        return file->pMethods->xRead(file, into, kHeaderBytes, 0) == SQLITE_OK;
    }

    // A read transaction that has read the schema: the file is locked
    // against writers and at its last committed state.
    void beginReading(const QString& path) {
        int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            reading_ = true;
            rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) return;
        const int code = sqlite3_extended_errcode(db_);
        if ((code & 0xff) == SQLITE_CORRUPT) raiseDbError(dberr::CorruptDatabase, path);
        if ((code & 0xff) == SQLITE_NOTADB) raiseDbError(dberr::UnrecognizedFormat, path);
        if ((code & 0xff) == SQLITE_BUSY) raiseDbError(dberr::DatabaseOpenedExclusively, path);
        throwSqlite(db_, code);
    }

private:
    sqlite3* db_ = nullptr;
    bool reading_ = false;
};

bool inWalMode(const unsigned char* header) {
    return header[kHeaderFormatVersions] == kHeaderWal || header[kHeaderFormatVersions + 1] == kHeaderWal;
}

}  // namespace change_counter

std::optional<quint32> committedChangeCounter(const QString& path) {
    using namespace change_counter;
    const QFileInfo file(path);
    if (!file.isFile()) raiseDbError(dberr::FileNotFound, path);
    if (file.size() < kHeaderBytes) raiseDbError(dberr::UnrecognizedFormat, path);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0) return std::nullopt;
    HeaderReader connection(path);
    unsigned char header[kHeaderBytes] = {};
    // Looked at before any read: reading a file in WAL mode would leave a
    // -wal and a -shm beside it.
    if (!connection.readHeader(header)) raiseDbError(dberr::UnrecognizedFormat, path);
    if (inWalMode(header)) return std::nullopt;
    connection.beginReading(path);
    if (!connection.readHeader(header)) raiseDbError(dberr::UnrecognizedFormat, path);
    if (inWalMode(header)) return std::nullopt;
    return (quint32(header[kChangeCounter]) << 24) | (quint32(header[kChangeCounter + 1]) << 16) |
           (quint32(header[kChangeCounter + 2]) << 8) | quint32(header[kChangeCounter + 3]);
}

}  // namespace kl::db
