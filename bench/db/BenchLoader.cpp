// A file loader's row-by-row work on the layer, with the durable commits the
// layer runs with: inside one transaction (as loaders and corrections run)
// against a commit per row, and against the same transaction without disk
// flushes. The transaction keeps the flushes to one per load.

#include "BenchData.h"

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

enum class Mode { OneTransaction, CommitPerRow, OneTransactionNoFlush };

std::shared_ptr<kl::Database> freshLoaderDb() { return freshLayerDb(QStringLiteral("loader.mdb")); }

void load(kl::Database& db, Mode mode, int count) {
    if (mode != Mode::CommitPerRow) db.beginTrans();
    addLayerRows(db, count);
    if (mode != Mode::CommitPerRow) db.commitTrans();
}

void loader(benchmark::State& state, Mode mode) {
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = freshLoaderDb();
        if (mode == Mode::OneTransactionNoFlush) {
            sqlite3_exec(db->core()->handle(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        }
        state.ResumeTiming();
        load(*db, mode, int(state.range(0)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Rows per load as the argument: the flushes cost once per commit.
BENCHMARK_CAPTURE(loader, one_transaction, Mode::OneTransaction)
    ->Name("loader/durable, one transaction")
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(loader, no_flush, Mode::OneTransactionNoFlush)
    ->Name("loader/no flushes, one transaction")
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(loader, commit_per_row, Mode::CommitPerRow)
    ->Name("loader/durable, a commit per row")
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
