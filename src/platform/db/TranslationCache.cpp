#include "platform/db/TranslationCache.h"

namespace kl::db {

const TranslationCache::Kept* TranslationCache::find(const QString& jetSql) const {
    const auto it = kept_.constFind(jetSql);
    return it == kept_.constEnd() ? nullptr : &it.value();
}

const TranslationCache::Kept* TranslationCache::keep(const QString& jetSql, const jet::Translation& t) {
    if (!worthKeeping(t)) return nullptr;
    // Programs that build their texts with values in them would grow the
    // cache without end: it starts again when full.
    if (kept_.size() >= kMaxKept) kept_.clear();
    Kept kept{t, t.kind == jet::StatementKind::Select ? StatementKey(t.sql) : StatementKey()};
    return &kept_.insert(jetSql, std::move(kept)).value();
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
