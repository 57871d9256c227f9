// Opening recordsets (a query over a three-table join; a dynaset then
// MoveLast) against fetching the same rows from SQLite; Edit/Update of every
// row in a transaction against an UPDATE per row; and calls whose cost must
// not grow with the recordset (RecordCount, MoveLast, a move, FindNext),
// timed per call at both sizes.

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

// One call on an open dynaset, per iteration.
template <typename Call>
void perCall(benchmark::State& state, Call call) {
    auto db = filledLayerDb(int(state.range(0)));
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Bench"), kl::RecordsetType::Dynaset);
    for (auto _ : state) call(*rs);
}

void recordCountCall(benchmark::State& state) {
    perCall(state, [](kl::Recordset& rs) { benchmark::DoNotOptimize(rs.recordCount()); });
}

void moveLastCall(benchmark::State& state) {
    perCall(state, [](kl::Recordset& rs) {
        rs.moveLast();
        rs.moveFirst();
    });
}

void moveNextCall(benchmark::State& state) {
    perCall(state, [](kl::Recordset& rs) {
        rs.moveNext();
        if (rs.eof()) rs.moveFirst();
    });
}

void findNextCall(benchmark::State& state) {
    perCall(state, [](kl::Recordset& rs) {
        rs.findNext(QStringLiteral("Quantita = 7"));
        if (rs.noMatch()) rs.moveFirst();
    });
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
