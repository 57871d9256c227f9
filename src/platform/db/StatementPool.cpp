#include "platform/db/StatementPool.h"

#include "platform/db/StatementFailure.h"

namespace kl::db {

PooledStatement StatementPool::take(sqlite3* db, StatementKey key) {
    if (!StatementFailure::armed()) {
        if (const auto it = statements_.find(key); it != statements_.end()) {
            PooledStatement taken{std::move(key), std::move(it->second), epoch_};
            statements_.erase(it);
            return taken;
        }
    }
    SqlStatement st(db, key.text);
    return PooledStatement{std::move(key), std::move(st), epoch_};
}

void StatementPool::giveBack(PooledStatement&& taken) noexcept {
    if (!taken.valid() || taken.epoch != epoch_) return;
    // Reset only: the statement keeps its record of what each position
    // holds, and the next user binds every parameter again.
    taken.statement.reset();
    try {
        if (statements_.size() >= kMaxKept) statements_.clear();
        statements_.insert_or_assign(std::move(taken.key), std::move(taken.statement));
    } catch (...) {
        // Out of memory: the statement is finalized, as if never kept.
    }
}

Variant StatementPool::scalar(sqlite3* db, const StatementKey& key) {
    PooledStatement taken = take(db, key);
    const Variant value = taken.statement.step() ? taken.statement.value(0) : Variant::null();
    giveBack(std::move(taken));
    return value;
}

}  // namespace kl::db
