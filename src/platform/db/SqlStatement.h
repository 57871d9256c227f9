#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QString>
#include <QStringView>

struct sqlite3;
struct sqlite3_stmt;

namespace kl::db {

// One prepared SQLite statement, owned. Failures are thrown as the engine's
// errors (SqliteErrors.h).
class SqlStatement {
public:
    SqlStatement() = default;
    SqlStatement(sqlite3* db, const QString& sql);
    // A statement that elaborates another (a translation the layer writes
    // through its field rules): a failure injected for either text
    // (StatementFailure) stops it.
    SqlStatement(sqlite3* db, const QString& sql, const QString& elaborated);
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    bool valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* handle() const { return stmt_; }

    // Binds by 1-based position. Dates go as their serial, Booleans as -1/0,
    // Currency as its decimal value, Empty and Null as NULL.
    void bind(int position, const Variant& value);
    // A text, as bind() binds it, made in place when it is short and ASCII.
    void bindText(int position, QStringView text);
    void bindAll(const QList<Variant>& values);
    int parameterCount() const;

    // Advances; true while a row is available.
    bool step();
    // Runs to the end, ignoring rows.
    void run();
    void reset();

    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const;
    QString originSchema(int i) const;
    QString originTable(int i) const;
    QString originColumn(int i) const;

    bool isNull(int i) const;
    qint64 int64(int i) const;
    double real(int i) const;
    QString text(int i) const;
    // The value as SQLite holds it: integer → Long (or Double when it does
    // not fit), real → Double, text → String, blob → Binary, NULL → Null.
    Variant value(int i) const;

private:
    // SQLite's result code.
    int bindString(int position, QStringView text);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs one statement with no result (PRAGMA, DDL...).
void execSql(sqlite3* db, const QString& sql);

// The first column of the first row, or Null.
Variant queryScalar(sqlite3* db, const QString& sql, const QList<Variant>& args = {});

}  // namespace kl::db
