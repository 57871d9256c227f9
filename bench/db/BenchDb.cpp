// The database layer against raw SQLite prepared statements, on the same
// rows and the same tables, at two sizes so that scaling shows: rows added
// through a table recordset, then read back through a snapshot and a
// dynaset, fields by name. The other operations are in BenchFind.cpp and
// BenchOpenEdit.cpp; RatioReporter prints each pair's ratio.

#include "BenchData.h"
#include "RatioReporter.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

QString columnText(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

void insertLayer(benchmark::State& state) {
    const int count = int(state.range(0));
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = freshLayerDb(QStringLiteral("layer-insert.mdb"));
        state.ResumeTiming();
        layerInsert(*db, count);
    }
}

void insertRaw(benchmark::State& state) {
    const int count = int(state.range(0));
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = freshRawDb(QStringLiteral("raw-insert.db"));
        state.ResumeTiming();
        rawInsert(db, count);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void scanLayer(benchmark::State& state, kl::RecordsetType type) {
    auto db = filledLayerDb(int(state.range(0)));
    for (auto _ : state) {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Bench"), type);
        double total = 0;
        qint64 chars = 0;
        while (!rs->eof()) {
            total += rs->field(u"Id").numberValue();
            chars += rs->field(u"Codice").stringValue().size();
            chars += rs->field(u"Descrizione").stringValue().size();
            total += rs->field(u"Importo").numberValue();
            total += rs->field(u"Data").dateSerial();
            total += rs->field(u"Quantita").numberValue();
            rs->moveNext();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chars);
    }
}

void scanRaw(benchmark::State& state) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Bench", -1, &st, nullptr);
        double total = 0;
        qint64 chars = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            total += double(sqlite3_column_int64(st, 0));
            chars += columnText(st, 1).size();
            chars += columnText(st, 2).size();
            total += sqlite3_column_double(st, 3);
            total += sqlite3_column_double(st, 4);
            total += double(sqlite3_column_int64(st, 5));
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chars);
    }
    sqlite3_close(db);
}

void snapshotScanLayer(benchmark::State& state) { scanLayer(state, kl::RecordsetType::Snapshot); }
void dynasetScanLayer(benchmark::State& state) { scanLayer(state, kl::RecordsetType::Dynaset); }

}  // namespace

#define KL_PAIR(work, layer, raw)                                                                                  \
    BENCHMARK(layer)->Name(work "/layer")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(raw)->Name(work "/raw")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()

KL_PAIR("insert", insertLayer, insertRaw);
KL_PAIR("snapshotScan", snapshotScanLayer, scanRaw);
KL_PAIR("dynasetScan", dynasetScanLayer, scanRaw);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
