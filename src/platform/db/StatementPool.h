#pragma once

#include "platform/base/Variant.h"
#include "platform/db/SqlStatement.h"

#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <unordered_map>
#include <utility>

struct sqlite3;

namespace kl::db {

// A statement's SQLite text with its hash, worked out once: a pool looks the
// text up when its statement is taken and again when it is given back, and
// the texts of selects run through stored queries are long.
struct StatementKey {
    QString text;
    size_t hash = 0;

    StatementKey() = default;
    explicit StatementKey(QString sql) : text(std::move(sql)), hash(qHash(text)) {}
    bool operator==(const StatementKey& other) const { return hash == other.hash && text == other.text; }
};

// A statement taken from a pool, with what gives it back to the pool it
// came from.
struct PooledStatement {
    StatementKey key;
    SqlStatement statement;
    // The pool's epoch when it was taken (StatementPool::clear).
    quint64 epoch = 0;

    bool valid() const { return statement.valid(); }
};

// Prepared statements of one connection by their SQLite text, kept from one
// user to the next: a recordset opened row after row over the same select,
// or writing the same table through the same columns, prepares its
// statements once. A statement is taken (no two users share one) and given
// back reset: it keeps its bindings and its record of what each position
// holds (SqlStatement::bindKept), and the next user binds every parameter
// again. The owner clears the pool whenever the schema, an attachment or the
// translations change; a statement taken before a clear is not given back.
class StatementPool {
public:
    // The text's statement, prepared when none is kept (or while a failure
    // is injected, StatementFailure.h, so that each can be the one to fail).
    PooledStatement take(sqlite3* db, StatementKey key);
    // Reset and kept, unless the pool was cleared since it was taken or the
    // statement is not valid. Never throws (a recordset gives its statements
    // back as it goes).
    void giveBack(PooledStatement&& taken) noexcept;
    // The first column of the first row of a statement without parameters,
    // or Null, through the pool.
    Variant scalar(sqlite3* db, const StatementKey& key);
    void clear() {
        statements_.clear();
        ++epoch_;
    }
    size_t size() const { return statements_.size(); }

private:
    // Programs that build their texts with values in them would grow the
    // pool without end: it starts again when full.
    static constexpr size_t kMaxKept = 128;
    struct KeyHash {
        size_t operator()(const StatementKey& key) const noexcept { return key.hash; }
    };
    std::unordered_map<StatementKey, SqlStatement, KeyHash> statements_;
    quint64 epoch_ = 0;
};

}  // namespace kl::db
