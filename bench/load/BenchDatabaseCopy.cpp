// The copy of a whole database file that every safety copy, backup,
// download copy and exit copy makes (kl::copyDatabase), of a closed
// database of 16 and 64 MB (the argument) with text keys in the engine's
// order, into a copy that is there already (replaced), with the check of
// the copy that it includes. Beside it: check, that check alone (every page
// of the copy read and its trees walked); backup, the same copy and check
// made with SQLite's backup in place of reading the file's pages through
// SQLite's handle of it (the way copies were made before); raw: the file's
// bytes copied into the copy, rewritten, and flushed to the disk
// (fdatasync).

#include "LineReporter.h"
#include "WrittenRows.h"
#include "platform/db/CommittedCopy.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TextCompare.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace database_copy {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// A database of the layer of at least `megabytes` MB: receipts-like rows
// keyed by a text in the engine's order, with a second index.
struct CopyFolder {
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("KL5500.mdb"));
    QString copy = dir.filePath(QStringLiteral("KL5500.bak"));
    explicit CopyFolder(int megabytes) {
        kl::Database::create(source)->close();
        {
            auto db = kl::Database::open(source, kl::OpenOptions::exclusiveWith());
            db->execute(QStringLiteral(
                            "CREATE TABLE Giustificativi (Progr TEXT(20) CONSTRAINT PrimaryKey PRIMARY "
                            "KEY, Fornitore TEXT(50), Descrizione TEXT(255), Importo DOUBLE, Data DATETIME)"),
                        kl::FailOnError);
            db->execute(QStringLiteral("CREATE INDEX PerFornitore ON Giustificativi (Fornitore)"), kl::FailOnError);
        }
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(source).constData(), &db) != SQLITE_OK) fail("cannot open the database");
        kl::jet::registerFunctions(db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT INTO Giustificativi VALUES (?, ?, ?, ?, ?)", -1, &st, nullptr) != SQLITE_OK)
            fail(sqlite3_errmsg(db));
        const qint64 rows = qint64(megabytes) * 1024 * 1024 / 260;
        for (qint64 i = 0; i < rows; ++i) {
            const QByteArray progr = QByteArray::number(i).rightJustified(10, '0');
            const QByteArray fornitore = "Fornitore " + QByteArray::number(i % 997);
            const QByteArray descrizione = "Docenza del modulo " + QByteArray::number(i) + QByteArray(120, 'x');
            sqlite3_bind_text(st, 1, progr.constData(), int(progr.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, fornitore.constData(), int(fornitore.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, descrizione.constData(), int(descrizione.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 4, double(i % 10000) / 4.0);
            sqlite3_bind_double(st, 5, 40000.0 + double(i % 3650));
            if (sqlite3_step(st) != SQLITE_DONE) fail(sqlite3_errmsg(db));
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) fail(sqlite3_errmsg(db));
        sqlite3_close(db);
        kl::copyDatabase(source, copy);
    }
};

// Out of line, so that a profiler can count either side alone
// (callgrind's --toggle-collect=*copyLayer*, *checkCopy*, *copyBackup* or
// *copyRaw*).
[[gnu::noinline]] void copyLayer(const CopyFolder& folder) { kl::copyDatabase(folder.source, folder.copy); }

[[gnu::noinline]] void copyRaw(const CopyFolder& folder) { rawFileCopy(folder.source, folder.copy); }

[[gnu::noinline]] void checkCopy(const CopyFolder& folder) { kl::db::checkWhole(folder.copy, folder.copy); }

// The copy through SQLite's backup, checked the same way, under a temporary
// name flushed and renamed over the copy.
[[gnu::noinline]] void copyBackup(const CopyFolder& folder) {
    const QByteArray temp = QFile::encodeName(folder.copy + QStringLiteral(".kl-tmp"));
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(folder.source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        sqlite3_open_v2(temp.constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        fail("cannot open the files of the backup");
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE) fail("the backup failed");
    sqlite3_backup_finish(backup);
    kl::jet::registerCollation(to);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(to, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK || sqlite3_step(st) != SQLITE_ROW ||
        qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
        fail("the backup is damaged");
    sqlite3_finalize(st);
    sqlite3_close(to);
    sqlite3_close(from);
    const int fd = ::open(temp.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) fail("cannot flush the backup");
    ::close(fd);
    if (std::rename(temp.constData(), QFile::encodeName(folder.copy).constData()) != 0)
        fail("cannot rename the backup");
}

void databaseCopy(benchmark::State& state, void (*copy)(const CopyFolder&)) {
    const CopyFolder folder(int(state.range(0)));
    for (auto _ : state) copy(folder);
    state.counters["MB"] = double(QFileInfo(folder.source).size()) / (1024 * 1024);
}

BENCHMARK_CAPTURE(databaseCopy, layer, copyLayer)
    ->Name("databaseCopy/layer")
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);
BENCHMARK_CAPTURE(databaseCopy, check, checkCopy)
    ->Name("databaseCopy/check")
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);
BENCHMARK_CAPTURE(databaseCopy, backup, copyBackup)
    ->Name("databaseCopy/backup")
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);
BENCHMARK_CAPTURE(databaseCopy, raw, copyRaw)
    ->Name("databaseCopy/raw")
    ->Arg(16)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);

}  // namespace database_copy
}  // namespace
