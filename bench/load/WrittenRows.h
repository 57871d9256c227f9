#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

// The raw side of a load's bench: the rows the load leaves written, read
// back from a run of it, inserted by raw SQLite into plain tables of the
// same columns keyed as the load's are, once each in one transaction.

// One table of the rows the load leaves written: its columns, the columns
// of its unique key and the rows, each value as SQLite holds it.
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

// Every row of each named table of the database file at `path`, or those
// its condition (when not empty, an SQL WHERE clause without the word)
// selects, for a table that also holds rows the load did not write.
std::vector<WrittenTable> readWrittenRows(const QString& path,
                                          const std::vector<std::pair<QByteArray, QByteArray>>& tables);

// Times the raw insert of `tables` at each iteration, into a new file with
// the layer's journal and sync settings.
void runRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables);
