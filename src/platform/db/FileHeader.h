#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace kl::db {

// The first 100 bytes of a database file and what they tell.
constexpr int kHeaderBytes = 100;
// The header's write and read versions: 2 in WAL mode, 1 with a rollback
// journal.
constexpr int kFormatVersions = 18;
constexpr char kWalFormat = 2;
constexpr char kRollbackJournalFormat = 1;

struct FileHeader {
    qint64 pageSize = 0;
    qint64 pages = 0;  // 0: count them from the file's size
    bool wal = false;
    // Moved by every commit in rollback-journal mode.
    quint32 changeCounter = 0;
};

// The header as SQLite reads it, refusing what it would not read: 3343 for
// a file that is not a database (named `source`), 3049 for one whose header
// is damaged or of a format SQLite does not know.
FileHeader readFileHeader(const QByteArray& bytes, const QString& source);

}  // namespace kl::db
