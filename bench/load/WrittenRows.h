#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The raw side of a load's bench: the rows a load leaves written, read from
// a database file it ran on once, inserted again into tables made by the
// same CREATE TABLE and CREATE INDEX statements (the same column types,
// keys and collation), one prepared INSERT per table with bound values, in
// one transaction, with the layer's journal and sync settings. Both
// connections have the engine's collation and functions registered; a
// statement that fails stops the bench with its message, so that a raw
// side never silently does less than the job.

// One table of the rows the load leaves written: its columns, the columns
// of its first index (its key), the statements that make it and its indexes
// in the database it was read from, and the rows, each value as SQLite
// holds it.
struct WrittenTable {
    QByteArray name;
    QList<QByteArray> columns;
    QList<QByteArray> schema;
    QList<QByteArray> key;
    std::vector<std::vector<sqlite3_value*>> rows;
    WrittenTable() = default;
    WrittenTable(WrittenTable&&) = default;
    WrittenTable(const WrittenTable&) = delete;
    ~WrittenTable();
};

// The rows of `table` in the database file at `path` that `where` selects
// (every row when empty).
WrittenTable readWrittenTable(const QString& path, const QByteArray& table, const QByteArray& where = {});

// The rows of each table (by name, with the condition that chooses the rows
// the job wrote, empty for all of them) of the database file at `path`.
std::vector<WrittenTable> readWrittenRows(const QString& path,
                                          const std::vector<std::pair<QByteArray, QByteArray>>& tables);

// Raw SQLite's calls, checked: a failure stops the bench with the
// statement and SQLite's message. rawStep gives true for a row, false when
// the statement is done.
void rawExec(sqlite3* db, const QByteArray& sql);
sqlite3_stmt* rawPrepare(sqlite3* db, const QByteArray& sql);
bool rawStep(sqlite3* db, sqlite3_stmt* st);

// A new database file at `path` (replacing one there) with the layer's
// journal and sync settings and each of `tables` and `present` made by its
// own statements (a table named in both, once), the rows of `present` (the
// rows the job finds there) inserted. Left open for insertAll.
sqlite3* createRawTables(const QString& path, const std::vector<WrittenTable>& tables,
                         const std::vector<WrittenTable>& present = {});

// Each row of `table` inserted once through one prepared INSERT, inside the
// caller's transaction.
void insertRows(sqlite3* db, const WrittenTable& table);

// The rows of `tables` in all: shown beside a raw side's time (the
// "rows" counter), so that a raw side doing less than its job shows.
size_t writtenRowCount(const std::vector<WrittenTable>& tables);

// Each row inserted once, in one transaction. Out of line, so that a
// profiler can count this call alone (callgrind's --toggle-collect).
[[gnu::noinline]] void insertAll(sqlite3* db, const std::vector<WrittenTable>& tables);

// The timed loop of a raw side whose timed part is `steps`, each call on
// new tables holding the rows of `present` (made and closed outside the
// timed part).
void timeRawSteps(benchmark::State& state, const std::vector<WrittenTable>& tables,
                  const std::function<void(sqlite3*, const std::vector<WrittenTable>&)>& steps,
                  const std::vector<WrittenTable>& present = {});
// The timed loop of a raw side: each call inserts the rows into new plain
// tables (made and closed outside the timed part).
void timeRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables);
// The same, skipped with `error` when there are no tables (the job's run
// that would give them failed).
void runRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables, const char* error);

// The bytes of the file at `source` written over `destination` and flushed
// to the disk (fdatasync): the raw side of a copy of a whole database file.
// A failure stops the bench.
void rawFileCopy(const QString& source, const QString& destination);

// Every table of the database file at `path`, every row in rowid order,
// each value with its storage class ("integer 3", "real 2.5", "text 'a'",
// "null NULL"), one line a row: two equal dumps mean the same data as
// SQLite stores it.
QByteArray dumpDatabase(const QString& path);

// With KL_BENCH_LEFT_DATABASES naming a folder, the database files a load
// left are copied there as "<label>-<file name>", so that the databases two
// builds leave can be compared; nothing otherwise.
void keepLeftDatabases(const QStringList& paths, const QString& label);
