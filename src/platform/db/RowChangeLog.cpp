#include "platform/db/RowChangeLog.h"

#include <sqlite3.h>

#include <cstring>

namespace kl::db {

namespace {

QByteArray keyOf(const QByteArray& schema, const QByteArray& table) { return (schema + '\n' + table).toLower(); }

}  // namespace

void RowChangeLog::attach(sqlite3* db) {
    db_ = db;
    sqlite3_update_hook(db, &RowChangeLog::onUpdate, this);
    sqlite3_rollback_hook(db, &RowChangeLog::onRollback, this);
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &RowChangeLog::onStatementStart, this);
    counted_ = sqlite3_total_changes64(db);
    breakHere();
}

void RowChangeLog::detach() {
    if (!db_) return;
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_rollback_hook(db_, nullptr, nullptr);
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    db_ = nullptr;
    breakHere();
}

std::optional<std::span<const RowChangeLog::Change>> RowChangeLog::since(quint64 from) {
    settle();
    if (from < trusted_ || from > position()) return std::nullopt;
    return std::span<const Change>(changes_.data() + (from - base_), changes_.size() - size_t(from - base_));
}

int RowChangeLog::tableId(const QString& schema, const QString& table) {
    const QByteArray key = keyOf(schema.toUtf8(), table.toUtf8());
    const auto it = ids_.constFind(key);
    if (it != ids_.constEnd()) return it.value();
    const int id = int(ids_.size());
    ids_.insert(key, id);
    return id;
}

void RowChangeLog::breakHere() {
    // A position of its own: whoever stood at the last one is now before it.
    base_ = position() + 1;
    changes_.clear();
    trusted_ = base_;
    reported_ = 0;
    for (Recent& recent : recent_) recent.id = -1;
}

int RowChangeLog::idOf(const char* schema, const char* table) {
    // SQLite may reuse the same memory for another name: the names are
    // compared in place, without a copy per reported row.
    for (const Recent& recent : recent_) {
        if (recent.table == table && recent.schema == schema && recent.id >= 0 &&
            std::strcmp(table, recent.tableName.constData()) == 0 &&
            std::strcmp(schema, recent.schemaName.constData()) == 0)
            return recent.id;
    }
    Recent& recent = recent_[nextRecent_++ % kRecent];
    recent.schema = schema;
    recent.table = table;
    recent.schemaName = QByteArray(schema);
    recent.tableName = QByteArray(table);
    const QByteArray key = keyOf(recent.schemaName, recent.tableName);
    auto it = ids_.constFind(key);
    if (it == ids_.constEnd()) it = ids_.insert(key, int(ids_.size()));
    recent.id = it.value();
    return recent.id;
}

void RowChangeLog::onUpdate(void* self, int op, const char* schema, const char* table, long long rowid) {
    auto* log = static_cast<RowChangeLog*>(self);
    ++log->reported_;
    if (log->changes_.size() >= kMaxChanges) {
        log->breakHere();
        ++log->reported_;
        return;
    }
    const Op kind = op == SQLITE_INSERT ? Op::Insert : op == SQLITE_DELETE ? Op::Delete : Op::Update;
    log->changes_.push_back(Change{log->idOf(schema, table), rowid, kind});
}

int RowChangeLog::onStatementStart(unsigned type, void* self, void*, void* sql) {
    // SQLite marks "--" a trigger's program and a statement started while
    // another runs (from a function of this connection): the statement
    // around them is not over, and their rows are settled with its own.
    const char* text = static_cast<const char*>(sql);
    if (type != SQLITE_TRACE_STMT || (text && text[0] == '-' && text[1] == '-')) return 0;
    static_cast<RowChangeLog*>(self)->settle();
    return 0;
}

void RowChangeLog::settle() {
    if (!db_) return;
    const qint64 total = sqlite3_total_changes64(db_);
    // Rows undone by a failing statement were reported, not counted; the
    // rows of a table emptied whole were counted, not reported.
    if (total - counted_ != reported_) breakHere();
    counted_ = total;
    reported_ = 0;
}

void RowChangeLog::onRollback(void* self) { static_cast<RowChangeLog*>(self)->breakHere(); }

}  // namespace kl::db
