#include "WrittenRows.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void exec(sqlite3* db, const QByteArray& sql) { sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr); }

QByteArray quoted(const QByteArray& name) { return '"' + name + '"'; }

QList<QByteArray> texts(sqlite3* db, const QByteArray& sql, int column) {
    QList<QByteArray> out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
    sqlite3_finalize(st);
    return out;
}

}  // namespace

void keepLeftDatabases(const QStringList& paths, const QString& label) {
    const QString folder = qEnvironmentVariable("KL_BENCH_LEFT_DATABASES");
    if (folder.isEmpty()) return;
    for (const QString& path : paths) {
        const QString copy = QDir(folder).filePath(label + QLatin1Char('-') + QFileInfo(path).fileName());
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
}

WrittenTable::~WrittenTable() {
    for (auto& row : rows)
        for (sqlite3_value* v : row) sqlite3_value_free(v);
}

std::vector<WrittenTable> readWrittenRows(const QByteArray& path, const std::vector<WrittenSelection>& selections) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<WrittenTable> tables;
    for (const WrittenSelection& s : selections) {
        WrittenTable t;
        t.name = s.table;
        t.columns = texts(db, "PRAGMA table_info(" + quoted(t.name) + ")", 1);
        for (const QByteArray& index : texts(db, "PRAGMA index_list(" + quoted(t.name) + ")", 1))
            if (t.key.isEmpty()) t.key = texts(db, "PRAGMA index_info(" + quoted(index) + ")", 2);
        QByteArray select = "SELECT * FROM " + quoted(t.name);
        if (s.where) select += QByteArray(" WHERE ") + s.where;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, select.constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
            t.rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        tables.push_back(std::move(t));
    }
    sqlite3_close(db);
    return tables;
}

sqlite3* createRawDatabase(const QByteArray& path, const std::vector<WrittenTable>& tables) {
    QFile::remove(QString::fromLocal8Bit(path));
    sqlite3* db = nullptr;
    sqlite3_open(path.constData(), &db);
    exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    for (const WrittenTable& t : tables) {
        QList<QByteArray> columns, key;
        for (const QByteArray& c : t.columns) columns << quoted(c);
        for (const QByteArray& c : t.key) key << quoted(c);
        QByteArray create = "CREATE TABLE " + quoted(t.name) + " (" + columns.join(", ");
        if (!key.isEmpty()) create += ", PRIMARY KEY (" + key.join(", ") + ")";
        exec(db, create + ")");
    }
    return db;
}

void insertWrittenRows(sqlite3* db, const std::vector<WrittenTable>& tables) {
    exec(db, "BEGIN");
    for (const WrittenTable& t : tables) {
        QByteArray sql = "INSERT INTO " + quoted(t.name) + " VALUES (?";
        for (qsizetype c = 1; c < t.columns.size(); ++c) sql += ",?";
        sql += ")";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        for (const auto& row : t.rows) {
            for (size_t c = 0; c < row.size(); ++c) sqlite3_bind_value(st, int(c) + 1, row[c]);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    exec(db, "COMMIT");
}

void timeRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables, const char* failure,
                    void (*insert)(sqlite3* db, const std::vector<WrittenTable>& tables)) {
    if (tables.empty()) {
        state.SkipWithError(failure);
        return;
    }
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.db")));
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = createRawDatabase(path, tables);
        state.ResumeTiming();
        insert(db, tables);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}
