// Statements of the engine's SQL dialect: translated, then run on a small
// in-memory database with the dialect's functions (a bounded number of steps).

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/jetsql/JetSql.h"

#include <sqlite3.h>

namespace {

struct Schema : kl::jet::SchemaLookup {
    QStringList columnsOf(const QString& name) const override {
        if (name.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0) return {"A", "B", "C"};
        if (name.compare(QLatin1String("U"), Qt::CaseInsensitive) == 0) return {"A", "D"};
        return {};
    }
    bool exists(const QString& name) const override { return !columnsOf(name).isEmpty(); }
    QString attach(const QString&) override { return QStringLiteral("main"); }
    QString columnType(const QString&, const QString& column) const override {
        if (column.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0) return QStringLiteral("DATETIME");
        return column.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 ? QStringLiteral("TEXT")
                                                                            : QStringLiteral("LONG");
    }
};

sqlite3* database() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        kl::jet::registerFunctions(d);
        sqlite3_exec(d,
                     "CREATE TABLE T(A INTEGER, B TEXT COLLATE JETTEXT, C REAL);"
                     "CREATE TABLE U(A INTEGER, D INTEGER);"
                     "INSERT INTO T VALUES (1, 'uno', 40178.5), (2, NULL, NULL), (3, 'Tre', -1.25);"
                     "INSERT INTO U VALUES (1, 10), (3, 30);",
                     nullptr, nullptr, nullptr);
        // Statements run for at most a bounded number of virtual machine steps.
        sqlite3_progress_handler(
            d, 100000, [](void*) { return 1; }, nullptr);
        return d;
    }();
    return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Schema schema;
    kl::jet::Translation t;
    try {
        t = kl::jet::translate(QString::fromUtf8(fuzz::bytesOf(data, size)), schema);
    } catch (const kl::AppError&) {
        return 0;
    }
    if (t.sql.isEmpty()) return 0;
    sqlite3* db = database();
    sqlite3_exec(db, "SAVEPOINT fuzz", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = t.sql.toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK) {
        for (int rows = 0; rows < 1000 && sqlite3_step(st) == SQLITE_ROW; ++rows) {
        }
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "ROLLBACK TO fuzz; RELEASE fuzz", nullptr, nullptr, nullptr);
    return 0;
}
