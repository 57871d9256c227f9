// FindFirst + FindNext through every match of a criteria, against the same
// select with the criteria as its WHERE clause: on a field without an index,
// on an indexed field, and over a three-table join.

#include "BenchData.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

const QString kJoin = QStringLiteral(
    "SELECT Bench.Id, Bench.Descrizione, Bench.Importo, Codici.Categoria, Tipi.Tipo "
    "FROM (Bench INNER JOIN Codici ON Bench.Codice = Codici.Codice) INNER JOIN Tipi ON Bench.Quantita = Tipi.Quantita");

const char* const kRawJoin =
    "SELECT Bench.Id, Bench.Descrizione, Bench.Importo, Codici.Categoria, Tipi.Tipo "
    "FROM (Bench INNER JOIN Codici ON Bench.Codice = Codici.Codice) INNER JOIN Tipi ON Bench.Quantita = Tipi.Quantita";

void findLayer(benchmark::State& state, const QString& source, const QString& criteria) {
    auto db = filledLayerDb(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto rs = db->openRecordset(source, kl::RecordsetType::Dynaset);
        state.ResumeTiming();
        double total = 0;
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) total += rs->field(u"Id").numberValue();
        benchmark::DoNotOptimize(total);
        state.PauseTiming();
        rs.reset();
        state.ResumeTiming();
    }
}

void findRaw(benchmark::State& state, const QByteArray& sql) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        double total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) total += double(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(db);
}

void findLayerPlain(benchmark::State& state) {
    findLayer(state, QStringLiteral("SELECT * FROM Bench"), QStringLiteral("Quantita = 7"));
}
void findRawPlain(benchmark::State& state) { findRaw(state, "SELECT * FROM Bench WHERE Quantita = 7"); }

void findLayerIndexed(benchmark::State& state) {
    findLayer(state, QStringLiteral("SELECT * FROM Bench"), QStringLiteral("Codice = 'C00012'"));
}
void findRawIndexed(benchmark::State& state) { findRaw(state, "SELECT * FROM Bench WHERE Codice = 'C00012'"); }

void findLayerJoin(benchmark::State& state) { findLayer(state, kJoin, QStringLiteral("Tipo = 'T7'")); }
void findRawJoin(benchmark::State& state) { findRaw(state, QByteArray(kRawJoin) + " WHERE Tipi.Tipo = 'T7'"); }

}  // namespace

#define KL_PAIR(work, layer, raw)                                                                                    \
    BENCHMARK(layer)->Name(work "/layer")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(raw)->Name(work "/raw")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()

KL_PAIR("find", findLayerPlain, findRawPlain);
KL_PAIR("findIndexed", findLayerIndexed, findRawIndexed);
KL_PAIR("findJoin", findLayerJoin, findRawJoin);
