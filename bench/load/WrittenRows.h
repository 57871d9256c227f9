#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The raw side of a load's benchmark: the rows a job leaves written, read
// back from a database it ran on once, inserted by plain SQLite into tables
// of the same columns keyed as the job's are, each row once in one
// transaction, with the journal and sync settings of the database layer.

// One table of the rows a job leaves written: its columns, the columns of
// its unique key and the rows, each value as SQLite holds it.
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

// The rows of each table (by name, with the condition that chooses the rows
// the job wrote, empty for all of them) of the database file at `path`.
std::vector<WrittenTable> readWrittenRows(const QString& path,
                                          const std::vector<std::pair<QByteArray, QByteArray>>& tables);

// The timed part of the raw side, kept out of line so that a profiler can
// count it alone (callgrind's --toggle-collect=*insertAll*): each row
// inserted once through one prepared statement per table, in one
// transaction.
[[gnu::noinline]] void insertAll(sqlite3* db, const std::vector<WrittenTable>& tables);

// The raw side's benchmark loop: a new database with the tables, then
// insertAll timed; an empty `tables` skips the run with `error`.
void runRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables, const char* error);
