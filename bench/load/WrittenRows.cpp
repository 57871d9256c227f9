#include "WrittenRows.h"

#include "platform/jetsql/JetSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A raw side that silently does less is no yardstick: any statement that
// fails stops the bench with its text and SQLite's message.
[[noreturn]] void fail(sqlite3* db, const QByteArray& sql) {
    std::fprintf(stderr, "bench: raw SQLite failed on \"%s\": %s\n", sql.constData(),
                 db ? sqlite3_errmsg(db) : "no connection");
    std::exit(EXIT_FAILURE);
}

}  // namespace

void rawExec(sqlite3* db, const QByteArray& sql) {
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, sql);
}

sqlite3_stmt* rawPrepare(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) fail(db, sql);
    return st;
}

bool rawStep(sqlite3* db, sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(db, sqlite3_sql(st));
    return false;
}

namespace {

QByteArray quoted(const QByteArray& name) { return '"' + name + '"'; }

QList<QByteArray> texts(sqlite3* db, const QByteArray& sql, int column) {
    QList<QByteArray> out;
    sqlite3_stmt* st = rawPrepare(db, sql);
    while (rawStep(db, st)) out << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
    sqlite3_finalize(st);
    return out;
}

// The engine's collation and functions registered, so that a condition or
// a key on a text column reads and compares as the program's own do.
sqlite3* openWithEngine(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) fail(db, "open " + name);
    kl::jet::registerFunctions(db);
    return db;
}

sqlite3* openReadOnly(const QString& path) { return openWithEngine(path, SQLITE_OPEN_READONLY); }

}  // namespace

WrittenTable::~WrittenTable() {
    for (auto& row : rows)
        for (sqlite3_value* v : row) sqlite3_value_free(v);
}

WrittenTable readWrittenTable(const QString& path, const QByteArray& table, const QByteArray& where) {
    sqlite3* db = openReadOnly(path);
    WrittenTable t;
    t.name = table;
    t.columns = texts(db, "PRAGMA table_info(" + quoted(t.name) + ")", 1);
    for (const QByteArray& index : texts(db, "PRAGMA index_list(" + quoted(t.name) + ")", 1)) {
        if (t.key.isEmpty()) t.key = texts(db, "PRAGMA index_info(" + quoted(index) + ")", 2);
    }
    // The table's own statements, the table's first.
    t.schema = texts(db,
                     "SELECT sql FROM sqlite_master WHERE tbl_name = '" + t.name +
                         "' AND sql IS NOT NULL ORDER BY type = 'table' DESC, rowid",
                     0);
    if (t.schema.isEmpty()) fail(db, "the table " + t.name);
    QByteArray select = "SELECT * FROM " + quoted(t.name);
    if (!where.isEmpty()) select += " WHERE " + where;
    sqlite3_stmt* st = rawPrepare(db, select);
    while (rawStep(db, st)) {
        std::vector<sqlite3_value*> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
        t.rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return t;
}

std::vector<WrittenTable> readWrittenRows(const QString& path,
                                          const std::vector<std::pair<QByteArray, QByteArray>>& tables) {
    std::vector<WrittenTable> written;
    for (const auto& [name, condition] : tables) written.push_back(readWrittenTable(path, name, condition));
    return written;
}

sqlite3* createRawTables(const QString& path, const std::vector<WrittenTable>& tables,
                         const std::vector<WrittenTable>& present) {
    QFile::remove(path);
    sqlite3* db = openWithEngine(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    rawExec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    QSet<QByteArray> made;
    for (const auto* list : {&tables, &present}) {
        for (const WrittenTable& t : *list) {
            if (made.contains(t.name)) continue;
            made.insert(t.name);
            for (const QByteArray& statement : t.schema) rawExec(db, statement);
        }
    }
    if (!present.empty()) insertAll(db, present);
    return db;
}

void insertRows(sqlite3* db, const WrittenTable& t) {
    QByteArray sql = "INSERT INTO " + quoted(t.name) + " VALUES (?";
    for (qsizetype c = 1; c < t.columns.size(); ++c) sql += ",?";
    sql += ")";
    sqlite3_stmt* st = rawPrepare(db, sql);
    for (const auto& row : t.rows) {
        for (size_t c = 0; c < row.size(); ++c) sqlite3_bind_value(st, int(c) + 1, row[c]);
        if (rawStep(db, st)) fail(db, sql);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

size_t writtenRowCount(const std::vector<WrittenTable>& tables) {
    size_t rows = 0;
    for (const WrittenTable& t : tables) rows += t.rows.size();
    return rows;
}

void insertAll(sqlite3* db, const std::vector<WrittenTable>& tables) {
    rawExec(db, "BEGIN");
    for (const WrittenTable& t : tables) insertRows(db, t);
    rawExec(db, "COMMIT");
}

void timeRawSteps(benchmark::State& state, const std::vector<WrittenTable>& tables,
                  const std::function<void(sqlite3*, const std::vector<WrittenTable>&)>& steps,
                  const std::vector<WrittenTable>& present) {
    QTemporaryDir dir;
    state.counters["rows"] = double(writtenRowCount(tables));
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = createRawTables(dir.filePath(QStringLiteral("raw.db")), tables, present);
        state.ResumeTiming();
        steps(db, tables);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void timeRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables) {
    timeRawSteps(state, tables, insertAll);
}

void runRawInserts(benchmark::State& state, const std::vector<WrittenTable>& tables, const char* error) {
    if (tables.empty()) {
        state.SkipWithError(error);
        return;
    }
    timeRawInserts(state, tables);
}

void rawFileCopy(const QString& source, const QString& destination) {
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(QFile::encodeName(destination).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) fail(nullptr, "open " + QFile::encodeName(source) + " or " + QFile::encodeName(destination));
    std::vector<char> buffer(1 << 20);
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;)
        if (::write(out, buffer.data(), size_t(got)) != got) fail(nullptr, "write " + QFile::encodeName(destination));
    if (::fdatasync(out) != 0) fail(nullptr, "fdatasync " + QFile::encodeName(destination));
    ::close(in);
    ::close(out);
}

QByteArray dumpDatabase(const QString& path) {
    sqlite3* db = openReadOnly(path);
    QByteArray out;
    for (const QByteArray& table : texts(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", 0)) {
        out += "== " + table + "\n";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted(table) + " ORDER BY rowid").constData(), -1, &st,
                               nullptr) != SQLITE_OK)
            sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted(table)).constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QByteArray line;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                static const char* const kClasses[] = {"", "integer", "real", "text", "blob", "null"};
                const int type = sqlite3_column_type(st, c);
                sqlite3_stmt* q = nullptr;
                sqlite3_prepare_v2(db, "SELECT quote(?)", -1, &q, nullptr);
                sqlite3_bind_value(q, 1, sqlite3_column_value(st, c));
                sqlite3_step(q);
                line += QByteArray(c ? "\t" : "") + kClasses[type] + ' ' +
                        reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
                sqlite3_finalize(q);
            }
            out += line + "\n";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

void keepLeftDatabases(const QStringList& paths, const QString& label) {
    const QString folder = qEnvironmentVariable("KL_BENCH_LEFT_DATABASES");
    if (folder.isEmpty()) return;
    for (const QString& path : paths) {
        const QString copy = QDir(folder).filePath(label + QLatin1Char('-') + QFileInfo(path).fileName());
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
}
