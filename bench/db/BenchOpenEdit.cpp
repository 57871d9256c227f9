// Opening recordsets (a query over a three-table join; a dynaset then
// MoveLast) against fetching the same rows from SQLite; Edit/Update of every
// row in a transaction against an UPDATE per row; and calls whose cost must
// not grow with the recordset (RecordCount, MoveLast, a move, FindNext),
// timed per call at both sizes, also right after a write: the recordset's
// own (Edit/Update) or another statement's (Database::execute).

#include "BenchData.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Every value of every row taken out of SQLite, as a recordset that knows
// its exact count at open must.
double fetchAll(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    double total = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: total += double(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: total += sqlite3_column_double(st, i); break;
            case SQLITE_TEXT: total += double(sqlite3_column_bytes(st, i)) + *sqlite3_column_text(st, i); break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    return total;
}

void openQueryLayer(benchmark::State& state) {
    auto db = filledLayerDb(int(state.range(0)));
    for (auto _ : state) {
        auto rs = db->openRecordset(kJoin, kl::RecordsetType::Snapshot);
        rs->moveLast();
        benchmark::DoNotOptimize(rs->field(u"Id").numberValue());
    }
}

void openQueryRaw(benchmark::State& state) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fetchAll(db, kRawJoin));
    sqlite3_close(db);
}

void dynasetOpenLayer(benchmark::State& state) {
    auto db = filledLayerDb(int(state.range(0)));
    for (auto _ : state) {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Bench"), kl::RecordsetType::Dynaset);
        rs->moveLast();
        benchmark::DoNotOptimize(rs->field(u"Descrizione").stringValue().size());
    }
}

void dynasetOpenRaw(benchmark::State& state) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fetchAll(db, "SELECT rowid, * FROM Bench"));
    sqlite3_close(db);
}

void editLayer(benchmark::State& state) {
    auto db = filledLayerDb(int(state.range(0)));
    for (auto _ : state) {
        db->beginTrans();
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Bench"), kl::RecordsetType::Dynaset);
        while (!rs->eof()) {
            rs->edit();
            rs->setField(u"Importo", kl::Variant(rs->field(u"Importo").numberValue() + 1));
            rs->update();
            rs->moveNext();
        }
        db->commitTrans();
    }
}

void editRaw(benchmark::State& state) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, "SELECT rowid, * FROM Bench", -1, &select, nullptr);
        sqlite3_prepare_v2(db, "UPDATE Bench SET Importo = ? WHERE rowid = ?", -1, &update, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            sqlite3_bind_double(update, 1, sqlite3_column_double(select, 4) + 1);
            sqlite3_bind_int64(update, 2, sqlite3_column_int64(select, 0));
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_finalize(select);
        sqlite3_finalize(update);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// One call on an open dynaset (or table recordset), per iteration.
template <typename Call>
void perCall(benchmark::State& state, Call call, kl::RecordsetType type = kl::RecordsetType::Dynaset) {
    auto db = filledLayerDb(int(state.range(0)));
    auto rs = db->openRecordset(type == kl::RecordsetType::Table ? QStringLiteral("Bench")
                                                                 : QStringLiteral("SELECT * FROM Bench"),
                                type);
    db->beginTrans();
    int n = 0;
    for (auto _ : state) call(*db, *rs, ++n);
    db->rollback();
}

void recordCountCall(benchmark::State& state) {
    perCall(state, [](kl::Database&, kl::Recordset& rs, int) { benchmark::DoNotOptimize(rs.recordCount()); });
}

void moveLastCall(benchmark::State& state) {
    perCall(state, [](kl::Database&, kl::Recordset& rs, int) {
        rs.moveLast();
        rs.moveFirst();
    });
}

void moveNextCall(benchmark::State& state) {
    perCall(state, [](kl::Database&, kl::Recordset& rs, int) {
        rs.moveNext();
        if (rs.eof()) rs.moveFirst();
    });
}

void findNext(kl::Recordset& rs) {
    rs.findNext(QStringLiteral("Quantita = 7"));
    if (rs.noMatch()) rs.moveFirst();
}

void findNextCall(benchmark::State& state) {
    perCall(state, [](kl::Database&, kl::Recordset& rs, int) { findNext(rs); });
}

// Another statement changes one row (never the searched field), then the
// call: what the recordset reads again must not grow with the table.
void executeUpdate(kl::Database& db, int n) {
    db.execute(QStringLiteral("UPDATE Bench SET Importo = %1 WHERE Id = %2").arg(n).arg(n % kSmall + 1),
               kl::FailOnError);
}

// A non-indexed field searched after the recordset's own Edit/Update of the
// current row, and after another statement's write.
void findNextAfterEditCall(benchmark::State& state) {
    perCall(state, [](kl::Database&, kl::Recordset& rs, int n) {
        rs.edit();
        rs.setField(u"Importo", kl::Variant(double(n)));
        rs.update();
        findNext(rs);
    });
}

void findNextAfterExecuteCall(benchmark::State& state) {
    perCall(state, [](kl::Database& db, kl::Recordset& rs, int n) {
        executeUpdate(db, n);
        findNext(rs);
    });
}

// A table recordset moved or counted after another statement's write: a
// changed row, or a row added.
void tableMoveNextAfterExecuteCall(benchmark::State& state) {
    perCall(
        state,
        [](kl::Database& db, kl::Recordset& rs, int n) {
            executeUpdate(db, n);
            rs.moveNext();
            if (rs.eof()) rs.moveFirst();
        },
        kl::RecordsetType::Table);
}

void tableRecordCountAfterExecuteCall(benchmark::State& state) {
    perCall(
        state,
        [](kl::Database& db, kl::Recordset& rs, int n) {
            executeUpdate(db, n);
            benchmark::DoNotOptimize(rs.recordCount());
        },
        kl::RecordsetType::Table);
}

void tableRecordCountAfterInsertCall(benchmark::State& state) {
    perCall(
        state,
        [](kl::Database& db, kl::Recordset& rs, int n) {
            db.execute(QStringLiteral("INSERT INTO Bench (Id, Codice, Quantita) VALUES (%1, 'C00001', 3)")
                           .arg(kLarge + n),
                       kl::FailOnError);
            benchmark::DoNotOptimize(rs.recordCount());
        },
        kl::RecordsetType::Table);
}

}  // namespace

#define KL_PAIR(work, layer, raw)                                                                                  \
    BENCHMARK(layer)->Name(work "/layer")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(raw)->Name(work "/raw")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()
#define KL_CALL(work, call) \
    BENCHMARK(call)->Name(work "/call")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond)->UseRealTime()

KL_PAIR("openQuery", openQueryLayer, openQueryRaw);
KL_PAIR("dynasetOpen", dynasetOpenLayer, dynasetOpenRaw);
KL_PAIR("edit", editLayer, editRaw);
KL_CALL("recordCount", recordCountCall);
KL_CALL("moveLast", moveLastCall);
KL_CALL("moveNext", moveNextCall);
KL_CALL("findNext", findNextCall);
KL_CALL("findNextAfterEdit", findNextAfterEditCall);
KL_CALL("findNextAfterExecute", findNextAfterExecuteCall);
KL_CALL("tableMoveNextAfterExecute", tableMoveNextAfterExecuteCall);
KL_CALL("tableRecordCountAfterExecute", tableRecordCountAfterExecuteCall);
KL_CALL("tableRecordCountAfterInsert", tableRecordCountAfterInsertCall);
