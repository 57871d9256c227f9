// FindFirst + FindNext through every match of a criteria, against the same
// select with the criteria as its WHERE clause: on a field without an index,
// on an indexed field, and over a three-table join.

#include "BenchData.h"

#include "platform/db/Database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Each iteration searches for another value (`criteria` and `sql` hold %1),
// so that every search is translated, prepared and run again on both sides.
void findLayer(benchmark::State& state, const QString& source, const QString& criteria, int values) {
    auto db = filledLayerDb(int(state.range(0)));
    auto rs = db->openRecordset(source, kl::RecordsetType::Dynaset);
    int n = 0;
    for (auto _ : state) {
        const QString text = criteria.arg(++n % values, 5, 10, QLatin1Char('0'));
        double total = 0;
        for (rs->findFirst(text); !rs->noMatch(); rs->findNext(text)) total += rs->field(u"Id").numberValue();
        benchmark::DoNotOptimize(total);
    }
}

void findRaw(benchmark::State& state, const QString& sql, int values) {
    sqlite3* db = filledRawDb(int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        const QByteArray text = sql.arg(++n % values, 5, 10, QLatin1Char('0')).toUtf8();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr);
        double total = 0;
        while (sqlite3_step(st) == SQLITE_ROW) total += double(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(db);
}

void findLayerPlain(benchmark::State& state) {
    findLayer(state, QStringLiteral("SELECT * FROM Bench"), QStringLiteral("Quantita = %1"), kTipi);
}
void findRawPlain(benchmark::State& state) {
    findRaw(state, QStringLiteral("SELECT * FROM Bench WHERE Quantita = %1"), kTipi);
}

void findLayerIndexed(benchmark::State& state) {
    findLayer(state, QStringLiteral("SELECT * FROM Bench"), QStringLiteral("Codice = 'C%1'"), kCodici);
}
void findRawIndexed(benchmark::State& state) {
    findRaw(state, QStringLiteral("SELECT * FROM Bench WHERE Codice = 'C%1'"), kCodici);
}

void findLayerJoin(benchmark::State& state) { findLayer(state, kJoin, QStringLiteral("Tipo = 'T%1'"), kTipi); }
void findRawJoin(benchmark::State& state) {
    findRaw(state, QString::fromLatin1(kRawJoin) + QStringLiteral(" WHERE Tipi.Tipo = 'T%1'"), kTipi);
}

}  // namespace

#define KL_PAIR(work, layer, raw)                                                                                  \
    BENCHMARK(layer)->Name(work "/layer")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime(); \
    BENCHMARK(raw)->Name(work "/raw")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->UseRealTime()

KL_PAIR("find", findLayerPlain, findRawPlain);
KL_PAIR("findIndexed", findLayerIndexed, findRawIndexed);
KL_PAIR("findJoin", findLayerJoin, findRawJoin);
