// The database layer against raw SQLite prepared statements, on the same
// rows and the same table: 100,000 rows added through a table recordset's
// AddNew/Update, then read back through a snapshot.

#include "BenchData.h"
#include "RatioReporter.h"

#include "platform/db/Database.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

std::shared_ptr<kl::Database> freshLayerDb(const QString& name) {
    QFile::remove(benchFile(name));
    auto db = kl::Database::create(benchFile(name));
    db->execute(QString::fromLatin1(kLayerTable), kl::FailOnError);
    return db;
}

void layerInsert(kl::Database& db) {
    db.beginTrans();
    auto rs = db.openRecordset(QStringLiteral("Bench"), kl::RecordsetType::Table);
    for (const BenchRow& r : benchRows()) {
        rs->addNew();
        rs->setField(0, kl::Variant(r.id));
        rs->setField(1, kl::Variant(r.codice));
        rs->setField(2, kl::Variant(r.descrizione));
        rs->setField(3, kl::Variant(r.importo));
        rs->setField(4, kl::Variant::fromDateSerial(r.data));
        rs->setField(5, kl::Variant::fromInteger(r.quantita));
        rs->update();
    }
    db.commitTrans();
}

sqlite3* freshRawDb(const QString& name) {
    QFile::remove(benchFile(name));
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(benchFile(name)).constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_exec(db, kRawTable, nullptr, nullptr, nullptr);
    return db;
}

void bindText(sqlite3_stmt* st, int i, const QString& s) {
    sqlite3_bind_text16(st, i, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
}

void rawInsert(sqlite3* db) {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Bench VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
    for (const BenchRow& r : benchRows()) {
        sqlite3_bind_int64(st, 1, r.id);
        bindText(st, 2, r.codice);
        bindText(st, 3, r.descrizione);
        sqlite3_bind_double(st, 4, r.importo);
        sqlite3_bind_double(st, 5, r.data);
        sqlite3_bind_int64(st, 6, r.quantita);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

QString columnText(sqlite3_stmt* st, int i) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
}

void insertLayer(benchmark::State& state) {
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = freshLayerDb(QStringLiteral("layer-insert.mdb"));
        state.ResumeTiming();
        layerInsert(*db);
    }
}

void insertRaw(benchmark::State& state) {
    benchRows();
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = freshRawDb(QStringLiteral("raw-insert.db"));
        state.ResumeTiming();
        rawInsert(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void readLayer(benchmark::State& state) {
    auto db = freshLayerDb(QStringLiteral("layer-read.mdb"));
    layerInsert(*db);
    for (auto _ : state) {
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM Bench"), kl::RecordsetType::Snapshot);
        double total = 0;
        qint64 chars = 0;
        while (!rs->eof()) {
            total += rs->field(QStringLiteral("Id")).numberValue();
            chars += rs->field(QStringLiteral("Codice")).stringValue().size();
            chars += rs->field(QStringLiteral("Descrizione")).stringValue().size();
            total += rs->field(QStringLiteral("Importo")).numberValue();
            total += rs->field(QStringLiteral("Data")).dateSerial();
            total += rs->field(QStringLiteral("Quantita")).numberValue();
            rs->moveNext();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(chars);
    }
}

void readRaw(benchmark::State& state) {
    sqlite3* db = freshRawDb(QStringLiteral("raw-read.db"));
    rawInsert(db);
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

}  // namespace

BENCHMARK(insertLayer)->Name("insert/layer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(insertRaw)->Name("insert/raw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readLayer)->Name("read/layer")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(readRaw)->Name("read/raw")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
