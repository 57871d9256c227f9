#pragma once

#include "platform/base/Variant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <bit>
#include <vector>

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
    // Binds a text of ASCII characters given as its bytes, as bindText
    // binds the same text.
    void bindAscii(int position, QByteArrayView ascii);
    void bindAll(const QList<Variant>& values);
    // Binds as bind() does, unless the position still holds the same
    // number or Null from the last call of bindKept: SQLite keeps a
    // statement's bindings when it is reset, so a statement run again and
    // again (a recordset's insert or update) hands over only the values that
    // changed. A statement stepped since its reset is always bound, so that
    // SQLite refuses it as it refuses any bind then. (Texts are kept
    // whichever way they are bound: see bindString.)
    Q_ALWAYS_INLINE void bindKept(int position, const Variant& value) {
        const Kept now = keptOf(value);
        if (now.kind != Kept::Unknown && !stepped_ && size_t(position - 1) < kept_.size()) {
            const Kept& kept = kept_[size_t(position - 1)];
            if (kept.kind == now.kind && kept.bits == now.bits) return;
        }
        bindAndKeep(position, value, now);
    }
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
    // SQLite's result code. A text whose UTF-8 the position already holds in
    // place is not handed over again, as long as the statement has not been
    // stepped since it was reset (SQLite refuses a bind then, and must still
    // be asked).
    int bindString(int position, QStringView text);
    void forgetKept(int position) {
        if (size_t(position - 1) < kept_.size()) kept_[size_t(position - 1)].kind = Kept::Unknown;
    }

    // A statement that changes a file whose commits are marked, run outside
    // any transaction: it runs whole inside one that carries the mark.
    bool stepInMarkedTransaction();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    // Whether sqlite3_step ran since the statement was made or reset.
    bool stepped_ = false;
    // What bindKept last bound at each position: Null, a whole number or a
    // double (its bits); or Text: the position's buffer in texts_, bound in
    // place (by any of the ways that bind a text); or Unknown (bytes, a text
    // SQLite copied, or a bind by another way). (Currency apart from the
    // whole numbers: it is bound scaled down.)
    struct Kept {
        enum Kind : quint8 { Unknown, Null, Whole, Real, Currency, Text } kind = Unknown;
        quint64 bits = 0;
    };
    static Q_ALWAYS_INLINE Kept keptOf(const Variant& v) {
        using T = Variant::Type;
        switch (v.type()) {
        case T::Empty:
        case T::Null: return {Kept::Null, 0};
        case T::Boolean:
        case T::Byte:
        case T::Integer:
        case T::Long: return {Kept::Whole, quint64(v.integerValue())};
        case T::Currency: return {Kept::Currency, quint64(v.currencyScaled())};
        case T::Single:
        case T::Double:
        case T::Date: return {Kept::Real, std::bit_cast<quint64>(v.doubleValue())};
        default: return {Kept::Unknown, 0};
        }
    }
    void bindAndKeep(int position, const Variant& value, Kept now);
    // Binds the position's own buffer in place (SQLite's result code) and
    // keeps it as Text when SQLite took it.
    int bindInPlace(int position);
    std::vector<Kept> kept_;
    // The UTF-8 of the text bound at each position, which SQLite reads in
    // place: kept until the position is bound again or the statement is
    // finalized (the destructor finalizes before the members go).
    std::vector<QByteArray> texts_;
};

// Runs one statement with no result (PRAGMA, DDL...).
void execSql(sqlite3* db, const QString& sql);

// The first column of the first row, or Null.
Variant queryScalar(sqlite3* db, const QString& sql, const QList<Variant>& args = {});

}  // namespace kl::db
