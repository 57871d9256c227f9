#include "platform/db/ChangeCounter.h"

#include "platform/db/DbErrors.h"
#include "platform/db/FileHeader.h"
#include "platform/db/SqliteErrors.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace kl::db {

namespace change_counter {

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

    // The file's header through SQLite's own handle.
    FileHeader header(const QString& path) const {
        sqlite3_file* file = nullptr;
        QByteArray bytes(kHeaderBytes, '\0');
        if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
            !file->pMethods || file->pMethods->xRead(file, bytes.data(), kHeaderBytes, 0) != SQLITE_OK)
            raiseDbError(dberr::UnrecognizedFormat, path);
        return readFileHeader(bytes, path);
    }

    // A read transaction begun: the file is locked against writers and at
    // its last committed state (a journal left by a writer that died played
    // back). The schema's cookie is read from the first page without the
    // schema itself being parsed, which would cost as much as an opening of
    // the database each time the counter is asked.
    void beginReading(const QString& path) {
        int rc = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            reading_ = true;
            rc = sqlite3_exec(db_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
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

}  // namespace change_counter

std::optional<quint32> committedChangeCounter(const QString& path) {
    using namespace change_counter;
    const QFileInfo file(path);
    if (!file.isFile()) raiseDbError(dberr::FileNotFound, path);
    if (file.size() < kHeaderBytes) raiseDbError(dberr::UnrecognizedFormat, path);
    const QFileInfo wal(path + QStringLiteral("-wal"));
    if (wal.exists() && wal.size() > 0) return std::nullopt;
    HeaderReader connection(path);
    // Looked at before any read: reading a file in WAL mode would leave a
    // -wal and a -shm beside it.
    if (connection.header(path).wal) return std::nullopt;
    connection.beginReading(path);
    const FileHeader header = connection.header(path);
    if (header.wal) return std::nullopt;
    return header.changeCounter;
}

}  // namespace kl::db
