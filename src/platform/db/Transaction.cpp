#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"

namespace kl {

Transaction::Transaction(Database& db) : core_(db.core()) {
    core_->beginTrans();
    depth_ = core_->transactionDepth();
}

Transaction::~Transaction() {
    if (ended_ || !core_->isOpen() || core_->transactionDepth() < depth_) return;
    try {
        while (core_->isOpen() && core_->transactionDepth() >= depth_) core_->rollback();
    } catch (const AppError&) {
        // Nothing more can be done here; the connection reports the next
        // failure to whoever uses it.
    }
}

bool Transaction::active() const {
    return !ended_ && core_->isOpen() && core_->transactionDepth() >= depth_ && !core_->transactionGone();
}

void Transaction::commit() {
    core_->handle();
    // SQLite ended it on a failure (a full disk): nothing is committed, and
    // the failure that ended it is told, not a missing transaction.
    if (!ended_ &&
        (core_->transactionGone() || (core_->transactionDepth() < depth_ && core_->transactionEndedBySqlite()))) {
        ended_ = true;
        if (core_->transactionDepth() > 0) core_->rollback();
        core_->raiseTransactionEnded();
    }
    if (!active()) raiseDbError(dberr::NoTransaction);
    if (core_->transactionDepth() != depth_) raiseDbError(dberr::InvalidOperation);
    core_->commitTrans();
    ended_ = true;
}

void Transaction::rollback() {
    core_->handle();
    // A transaction that SQLite ended itself (an inner rollback found it
    // gone) is rolled back already.
    if (!ended_ && core_->transactionDepth() < depth_ && core_->transactionEndedBySqlite()) {
        ended_ = true;
        return;
    }
    // Ended by SQLite, unnoticed so far: the connection's rollback follows.
    if (!ended_ && core_->transactionDepth() >= depth_ && core_->transactionGone()) {
        ended_ = true;
        core_->rollback();
        return;
    }
    if (!active()) raiseDbError(dberr::NoTransaction);
    ended_ = true;
    while (core_->transactionDepth() >= depth_) core_->rollback();
}

}  // namespace kl
