#include "platform/db/TranslationCache.h"

#include "platform/db/StatementFailure.h"

namespace kl::db {

const jet::Translation* TranslationCache::find(const QString& jetSql) const {
    const auto it = kept_.constFind(jetSql);
    return it == kept_.constEnd() ? nullptr : &it.value();
}

void TranslationCache::keep(const QString& jetSql, const jet::Translation& t) {
    if (!worthKeeping(t)) return;
    // Programs that build their texts with values in them would grow the
    // cache without end: it starts again when full.
    if (kept_.size() >= kMaxKept) kept_.clear();
    kept_.insert(jetSql, t);
}

SqlStatement TranslationCache::takeSelect(sqlite3* db, const QString& sql) {
    if (!StatementFailure::armed()) {
        if (const auto it = selects_.find(sql); it != selects_.end()) {
            SqlStatement st = std::move(it->second);
            selects_.erase(it);
            return st;
        }
    }
    return SqlStatement(db, sql);
}

void TranslationCache::giveBack(const QString& sql, SqlStatement st) {
    if (!st.valid()) return;
    // Reset only: the statement keeps its record of what each position
    // holds (SqlStatement::bindKept), and the next opening binds every
    // parameter again.
    st.reset();
    if (selects_.size() >= kMaxSelects) selects_.clear();
    selects_.insert_or_assign(sql, std::move(st));
}

bool TranslationCache::worthKeeping(const jet::Translation& t) {
    switch (t.kind) {
    case jet::StatementKind::Select:
    case jet::StatementKind::Insert:
    case jet::StatementKind::Update:
    case jet::StatementKind::Delete: return true;
    default: return false;
    }
}

}  // namespace kl::db
