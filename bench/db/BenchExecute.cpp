// Database::execute of one-row statements against SQLite preparing and
// running the same text: an INSERT, a one-row UPDATE and a DELETE, on a
// table of 6 columns and on one of 70 columns, both with field rules
// (required fields, sizes, zero-length texts, keys). Every iteration runs a
// new text: another key, as a program's loops write them (the layer sees
// the statements' shape again), also another amount with decimals (a value
// of the shape too), or an amount written with an exponent (a shape the
// layer has not seen: it translates, checks and prepares anew).
// Both sides run inside one transaction, so that no disk flush is timed.
// The argument is the table's number of columns.

#include "BenchData.h"

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/jetsql/JetSql.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kFilled = 2000;
// Rows enough for the deletions of one run.
constexpr int kIterations = 1500;

struct Shape {
    QString table;
    QString layerDdl;
    QString rawDdl;
    // The statements of iteration n (a key not used before for an insert,
    // one of the filled rows for an update and a delete).
    QString (*insert)(int n);
    QString (*update)(int n);
    QString (*remove)(int n);
    QString (*newUpdate)(int n);
};

// The wide table: a key, then texts (some required), whole numbers, numbers,
// amounts, dates, Yes/No fields and a memo, as the program's widest tables.
QList<QPair<QString, QString>> wideColumns() {
    QList<QPair<QString, QString>> columns;  // name, layer type
    for (int i = 1; i <= 20; ++i)
        columns << qMakePair(QStringLiteral("T%1").arg(i), i <= 5 ? "TEXT(50) NOT NULL" : "TEXT(50)");
    for (int i = 1; i <= 15; ++i) columns << qMakePair(QStringLiteral("L%1").arg(i), QStringLiteral("LONG"));
    for (int i = 1; i <= 10; ++i) columns << qMakePair(QStringLiteral("S%1").arg(i), QStringLiteral("SHORT"));
    for (int i = 1; i <= 8; ++i) columns << qMakePair(QStringLiteral("D%1").arg(i), QStringLiteral("DOUBLE"));
    for (int i = 1; i <= 6; ++i) columns << qMakePair(QStringLiteral("C%1").arg(i), QStringLiteral("CURRENCY"));
    for (int i = 1; i <= 5; ++i) columns << qMakePair(QStringLiteral("Dt%1").arg(i), QStringLiteral("DATETIME"));
    for (int i = 1; i <= 4; ++i) columns << qMakePair(QStringLiteral("B%1").arg(i), QStringLiteral("BIT"));
    columns << qMakePair(QStringLiteral("Note"), QStringLiteral("MEMO"));
    return columns;
}

QString rawType(const QString& layerType) {
    if (layerType.startsWith(QLatin1String("TEXT")) || layerType == QLatin1String("MEMO"))
        return QStringLiteral("TEXT COLLATE JETTEXT");
    if (layerType == QLatin1String("LONG") || layerType == QLatin1String("SHORT") || layerType == QLatin1String("BIT"))
        return QStringLiteral("INTEGER");
    return QStringLiteral("REAL");
}

QString wideDdl(bool layer) {
    QStringList defs{layer ? QStringLiteral("Id LONG CONSTRAINT PrimaryKey PRIMARY KEY")
                           : QStringLiteral("Id INTEGER")};
    for (const auto& [name, type] : wideColumns()) defs << name + QLatin1Char(' ') + (layer ? type : rawType(type));
    return QStringLiteral("CREATE TABLE Larga (%1)").arg(defs.join(QStringLiteral(", ")));
}

QString wideInsert(int n) {
    return QStringLiteral(
               "INSERT INTO Larga (Id, T1, T2, T3, T4, T5, T6, L1, L2, S1, D1, C1, Dt1, B1, Note) VALUES (%1, "
               "'Testo %1', 'Uno', 'Due', 'Tre', 'Quattro', 'Cinque', %1, 7, 3, 2.5, 10.25, 45000, -1, 'nota')")
        .arg(n);
}

QString narrowInsert(int n) {
    return QStringLiteral(
               "INSERT INTO Bench (Id, Codice, Descrizione, Importo, Data, Quantita) VALUES (%1, 'C%1', "
               "'Descrizione %1', 12.5, 45000, 3)")
        .arg(n);
}

const Shape& shapeOf(int columns) {
    static const Shape narrow{
        QStringLiteral("Bench"),
        {},
        {},
        narrowInsert,
        [](int n) { return QStringLiteral("UPDATE Bench SET Importo = %1 WHERE Id = %2").arg(n).arg(n % kFilled + 1); },
        [](int n) { return QStringLiteral("DELETE FROM Bench WHERE Id = %1").arg(n + 1); },
        [](int n) { return QStringLiteral("UPDATE Bench SET Importo = 12.5 WHERE Id = %1").arg(n % kFilled + 1); },
    };
    static const Shape wide{
        QStringLiteral("Larga"),
        wideDdl(true),
        wideDdl(false),
        wideInsert,
        [](int n) { return QStringLiteral("UPDATE Larga SET L2 = %1 WHERE Id = %2").arg(n).arg(n % kFilled + 1); },
        [](int n) { return QStringLiteral("DELETE FROM Larga WHERE Id = %1").arg(n + 1); },
        [](int n) { return QStringLiteral("UPDATE Larga SET D2 = 12.5 WHERE Id = %1").arg(n % kFilled + 1); },
    };
    return columns == 6 ? narrow : wide;
}

enum class Work { Insert, Update, Delete, AmountUpdate, NewUpdate, NewInsert };

// An amount with decimals that differs at each iteration; written with an
// exponent, a statement of a shape not seen before.
QString withAmount(const QString& sql, int n, bool exponent) {
    const QString e = exponent ? QStringLiteral("e0") : QString();
    return QString(sql)
        .replace(QStringLiteral(" 12.5"), QStringLiteral(" %1.25%2").arg(n).arg(e))
        .replace(QStringLiteral(" 2.5,"), QStringLiteral(" %1.75%2,").arg(n).arg(e));
}

QString statementOf(const Shape& shape, Work work, int n) {
    switch (work) {
    case Work::Insert: return shape.insert(n + kFilled + 1);
    case Work::Update: return shape.update(n);
    case Work::Delete: return shape.remove(n);
    case Work::AmountUpdate: return withAmount(shape.newUpdate(n), n, false);
    case Work::NewUpdate: return withAmount(shape.newUpdate(n), n, true);
    case Work::NewInsert: return withAmount(shape.insert(n + kFilled + 1), n, true);
    }
    return {};
}

// One timed statement of each side, out of line so that a profiler can
// count the timed calls alone (callgrind's --toggle-collect=*timedLayer*,
// *timedRaw*).
[[gnu::noinline]] void timedLayer(kl::Database& db, const QString& sql) { db.execute(sql, kl::FailOnError); }

[[gnu::noinline]] bool timedRaw(sqlite3* db, const QString& text) {
    const QByteArray sql = text.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    const bool done = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return done;
}

void executeLayer(benchmark::State& state, Work work) {
    const Shape& shape = shapeOf(int(state.range(0)));
    auto db = freshLayerDb(QStringLiteral("execute-layer.mdb"));
    if (!shape.layerDdl.isEmpty()) db->execute(shape.layerDdl, kl::FailOnError);
    db->beginTrans();
    for (int i = 1; i <= kFilled; ++i) db->execute(shape.insert(i), kl::FailOnError);
    int n = 0;
    for (auto _ : state) timedLayer(*db, statementOf(shape, work, n++));
    db->commitTrans();
}

void executeRaw(benchmark::State& state, Work work) {
    const Shape& shape = shapeOf(int(state.range(0)));
    sqlite3* db = freshRawDb(QStringLiteral("execute-raw.db"));
    if (!shape.rawDdl.isEmpty()) {
        sqlite3_exec(db, shape.rawDdl.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "CREATE UNIQUE INDEX LargaKey ON Larga (Id)", nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 1; i <= kFilled; ++i)
        sqlite3_exec(db, shape.insert(i).toUtf8().constData(), nullptr, nullptr, nullptr);
    int n = 0;
    for (auto _ : state)
        if (!timedRaw(db, statementOf(shape, work, n++))) state.SkipWithError("raw statement failed");
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void insertLayer(benchmark::State& state) { executeLayer(state, Work::Insert); }
void insertRaw(benchmark::State& state) { executeRaw(state, Work::Insert); }
void updateLayer(benchmark::State& state) { executeLayer(state, Work::Update); }
void updateRaw(benchmark::State& state) { executeRaw(state, Work::Update); }
void deleteLayer(benchmark::State& state) { executeLayer(state, Work::Delete); }
void deleteRaw(benchmark::State& state) { executeRaw(state, Work::Delete); }
void amountUpdateLayer(benchmark::State& state) { executeLayer(state, Work::AmountUpdate); }
void amountUpdateRaw(benchmark::State& state) { executeRaw(state, Work::AmountUpdate); }
void newUpdateLayer(benchmark::State& state) { executeLayer(state, Work::NewUpdate); }
void newUpdateRaw(benchmark::State& state) { executeRaw(state, Work::NewUpdate); }
void newInsertLayer(benchmark::State& state) { executeLayer(state, Work::NewInsert); }
void newInsertRaw(benchmark::State& state) { executeRaw(state, Work::NewInsert); }

}  // namespace

#define KL_EXECUTE(work, layer, raw)                                                                                \
    BENCHMARK(layer)->Name(work "/layer")->Arg(6)->Arg(70)->Iterations(kIterations)->Unit(benchmark::kMicrosecond); \
    BENCHMARK(raw)->Name(work "/raw")->Arg(6)->Arg(70)->Iterations(kIterations)->Unit(benchmark::kMicrosecond)

KL_EXECUTE("executeInsert", insertLayer, insertRaw);
KL_EXECUTE("executeUpdate", updateLayer, updateRaw);
KL_EXECUTE("executeDelete", deleteLayer, deleteRaw);
KL_EXECUTE("executeAmountUpdate", amountUpdateLayer, amountUpdateRaw);
KL_EXECUTE("executeNewUpdate", newUpdateLayer, newUpdateRaw);
KL_EXECUTE("executeNewInsert", newInsertLayer, newInsertRaw);
