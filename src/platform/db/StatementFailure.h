#pragma once

#include <QString>

namespace kl::db {

// Test-only fault injection: while an instance lives, the statement whose
// SQLite text contains `fragment` (case-insensitive) fails before it runs,
// after `skip` earlier matching statements have run normally. It fails once,
// then the guard is spent, so the rollback that follows runs normally. The
// error thrown is `errorNumber` (3035 "System resource exceeded." unless
// told), as if the engine had refused the statement.
//
// Used to prove that a multi-statement change leaves the database as it was
// when it fails half-way. One guard at a time; not thread-safe.
class StatementFailure {
public:
    // Engine: the SQLite statements the layer runs (catalogue writes,
    // rebuilds, translations). Program: the statements the program hands to
    // Database::execute, as written in the dialect, for changes the layer
    // makes without an engine statement of their own (a widening is a
    // catalogue change).
    enum class Level { Engine, Program };

    explicit StatementFailure(QString fragment, int skip = 0, int errorNumber = 3035, Level level = Level::Engine);
    ~StatementFailure();
    StatementFailure(const StatementFailure&) = delete;
    StatementFailure& operator=(const StatementFailure&) = delete;

    // True once the injected failure has been thrown.
    bool fired() const { return fired_; }
    // How many statements matched, the failing one included.
    int matches() const { return matches_; }

    // Called by the layer before every statement it prepares; throws the
    // injected error when this is the statement to fail.
    static void check(const QString& sql);
    // Called by Database::execute with the program's statement.
    static void checkProgram(const QString& sql);
    // Whether a guard is waiting: the layer then prepares every statement
    // anew, so that each can be the one to fail.
    static bool armed();

private:
    static void failIfChosen(const QString& sql, Level level);

    QString fragment_;
    int skip_;
    int errorNumber_;
    Level level_;
    int matches_ = 0;
    bool fired_ = false;
};

}  // namespace kl::db
