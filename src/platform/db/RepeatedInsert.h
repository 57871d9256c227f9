#pragma once

#include "platform/db/SimpleWrites.h"
#include "platform/db/StatementPool.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <span>

namespace kl {

class Database;

namespace db {
class DbCore;
struct TableInfo;
}  // namespace db

// Rows appended one by one to a table through the same columns, each
// stored, skipped or refused (with the same error) exactly as
//   db.execute("INSERT INTO <table> (<columns>) VALUES (<literal>, ...)", options)
// does with the row's values written into the text, without a text to
// write, read and translate for each row. A row whose values are numbers
// (or Null) that break no field rule and need no conversion, as the layer
// checks the literals of a simple write, is bound to one statement prepared
// for all the rows: the statement's own translation with its values as
// parameters. A number with a decimal point or an exponent is bound as its
// text, only into a field of type Double, so that SQLite reads it into the
// column's number as it reads the same literal in a statement: the stored
// value is the literal's to the last bit. Every other row (one that needs
// the rule calls, a text value, a whole number past 32 bits, a row SQLite
// refuses, any row while a test injects a statement failure) runs as the
// text itself through Database::execute.
//
//   kl::RepeatedInsert rows(db, "TblMaturatiParziali", {"IdAttivita", "Tot_Spesa"});
//   rows.insert({u"12", u"1234.5678"});
class RepeatedInsert {
public:
    RepeatedInsert(Database& db, QString table, QStringList columns, int options = 0);
    ~RepeatedInsert();
    RepeatedInsert(const RepeatedInsert&) = delete;
    RepeatedInsert& operator=(const RepeatedInsert&) = delete;

    // One row: each column's value as its literal in the statement's text
    // ("12", "-3", "1234.5678", "1e+20", "Null"). Errors are those of
    // Database::execute on that text.
    void insert(std::span<const QStringView> literals);
    void insert(std::initializer_list<QStringView> literals) {
        insert(std::span<const QStringView>(literals.begin(), literals.size()));
    }
    // Many rows, `literals` holding each row's values one row after the
    // other, appended by a few statements when every row would be bound (each
    // a whole number of up to nine digits or Null, breaking no field rule):
    // the rows, their values and their order are those the rows inserted
    // one by one leave. False, with nothing written, when a row would not
    // be bound, or SQLite refuses any (the rows are written in one
    // transaction, undone whole): the caller then inserts them one by one,
    // which tells the error as it always has.
    bool insertAll(std::span<const QStringView> literals);
    // The rows the last insert wrote (0 or 1; all of them after insertAll).
    int recordsAffected() const { return affected_; }
    // Whether the last row was bound to the prepared statement rather than
    // run as its text.
    bool lastRowBound() const { return lastBound_; }

private:
    QString text(std::span<const QStringView> literals) const;
    void asText(std::span<const QStringView> literals);
    // Makes the statement for the catalogue as it stands, from a row's
    // statement; leaves none when the rows cannot be bound.
    void prepare(std::span<const QStringView> literals);
    // The statement made for the rows as they stand now; false when the
    // rows cannot be bound.
    bool ready(std::span<const QStringView> literals);
    // The row's values when it would be bound, checked against the rules.
    bool boundValues(std::span<const QStringView> literals, db::SimpleWrite& write) const;
    // Binds the row to the statement; false when it runs as its text.
    bool bind(std::span<const QStringView> literals);
    void giveBack() noexcept;
    QString manyRows(size_t rows) const;

    Database& db_;
    std::shared_ptr<db::DbCore> core_;
    QString table_;
    QStringList columns_;
    int options_ = 0;
    // What the statement was made for: the catalogue's generation, the
    // file's version and the connection.
    bool prepared_ = false;
    quint64 generation_ = 0;
    quint64 version_ = 0;
    const void* handle_ = nullptr;
    const db::TableInfo* info_ = nullptr;
    QList<int> positions_;
    db::PooledStatement statement_;
    // The statements of many rows (insertAll): their text before the
    // values, made with the one-row statement's; the statement of a full
    // batch of rows and that of the last, shorter one (of `pooledRows_`).
    QString allSql_;
    db::PooledStatement all_;
    db::PooledStatement rest_;
    size_t pooledRows_ = 0;
    int affected_ = 0;
    bool lastBound_ = false;
};

}  // namespace kl
