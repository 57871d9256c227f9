#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

#include <vector>

struct sqlite3;
struct sqlite3_value;

// The rows a load left written in a database file, read back with plain
// SQLite so that a raw insert of exactly those rows can be timed beside the
// load.

#include <QStringList>

// With KL_BENCH_LEFT_DATABASES naming a folder, the database files a load
// left are copied there as "<label>-<file name>", so that the databases two
// builds leave can be compared; nothing otherwise.
void keepLeftDatabases(const QStringList& paths, const QString& label);

// One table of them: its columns, the columns of its first unique index
// and the rows, each value as SQLite holds it (storage class included).
struct WrittenTable {
    QByteArray name;
    QList<QByteArray> columns;
    QList<QByteArray> key;
    std::vector<std::vector<sqlite3_value*>> rows;
    WrittenTable() = default;
    WrittenTable(WrittenTable&&) = default;
    WrittenTable(const WrittenTable&) = delete;
    ~WrittenTable();
};

// What to read of one table: every row, or those of a condition.
struct WrittenSelection {
    const char* table;
    const char* where = nullptr;
};

// The rows of the selections, read from the database file at `path`.
std::vector<WrittenTable> readWrittenRows(const QByteArray& path, const std::vector<WrittenSelection>& selections);

// A new database file at `path` (one there is replaced) with the layer's
// journal and sync settings and one plain table per written table, of the
// same columns and keyed as its first unique index; returned open.
sqlite3* createRawDatabase(const QByteArray& path, const std::vector<WrittenTable>& tables);

// Each row inserted once, one prepared INSERT per table with bound values,
// in one transaction.
void insertWrittenRows(sqlite3* db, const std::vector<WrittenTable>& tables);

// The raw side of a load with one database: at each iteration a new raw
// database made and closed outside the timing, and `insert` (the caller's
// out-of-line call of insertWrittenRows, which a profiler can count alone)
// timed. Skipped with `failure` when there are no rows, the load having
// failed.
void timeRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables, const char* failure,
                    void (*insert)(sqlite3* db, const std::vector<WrittenTable>& tables));
