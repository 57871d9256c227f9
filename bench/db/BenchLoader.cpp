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
    auto rs = db.openRecordset(QStringLiteral("Bench"), kl::RecordsetType::Table);
    const auto& rows = benchRows();
    for (int i = 0; i < count; ++i) {
        const BenchRow& r = rows[size_t(i)];
        rs->addNew();
        rs->setField(0, kl::Variant(r.id));
        rs->setField(1, kl::Variant(r.codice));
        rs->setField(2, kl::Variant(r.descrizione));
        rs->setField(3, kl::Variant(r.importo));
        rs->setField(4, kl::Variant::fromDateSerial(r.data));
        rs->setField(5, kl::Variant::fromInteger(r.quantita));
        rs->update();
    }
    rs->close();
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
