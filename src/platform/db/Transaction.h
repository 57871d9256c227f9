#pragma once

#include <memory>

namespace kl {

class Database;

namespace db {
class DbCore;
}

// One transaction of the program on an open database, written in one line:
//
//   kl::Transaction transaction(db);
//   db.execute("UPDATE Corsi SET ...", kl::FailOnError);
//   db.execute("DELETE * FROM Allievi WHERE ...", kl::FailOnError);
//   transaction.commit();
//
// The constructor begins it; commit() keeps the changes, rollback() undoes
// them (data and catalogue). A transaction neither committed nor rolled back
// is rolled back when the guard goes out of scope, also while an exception
// unwinds the stack, so a failure leaves no half-done change; an error of
// that rollback is not raised (the error on its way out is the one that
// counts).
//
// Guards nest as the database's transactions do: one made while another
// transaction of the same database is open is a savepoint inside it. Its
// commit keeps its changes inside the outer transaction, which still decides;
// its rollback undoes only its own changes.
//
// The guard holds the connection it began on: once the database is closed
// or reopened, destruction does nothing, commit() and rollback() raise 3420.
//
// SQLite ends a whole transaction itself on some failures (no room on the
// disk, a failed write): active() is false from then on, rollback() has
// nothing left to do, and commit() commits nothing and raises the failure
// that ended it (3026 on a full disk).
//
// Errors: 3420 the database is closed; 3034 commit() or rollback() after the
// transaction ended; 3219 commit() while a transaction begun inside this one
// is still open.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Undoes this transaction, and any begun inside it still open.
    void rollback();
    // True until commit() or rollback() (or SQLite's own ending of it).
    bool active() const;

private:
    std::shared_ptr<db::DbCore> core_;
    int depth_;  // the database's transaction depth while this one is the innermost
    bool ended_ = false;
};

}  // namespace kl
