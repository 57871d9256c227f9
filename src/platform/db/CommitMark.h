#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>

struct sqlite3;

namespace kl::db {

// A work that changes a database file in several commits and may be killed
// between any two of them marks its commits: while the file is marked, every
// transaction of this process that commits changes to it writes, in that same
// transaction, one row of the layer's own table "__kl_commit_mark" (no
// catalogue entry: no table list, query or export of the program sees it)
// saying who committed and the file's change counter the commit started
// from. Each commit of a rollback-journal file moves the counter by one, so
// a process that finds the file after a crash knows the last commit was the
// marked work's, with nothing after it, when the row names that work and
// the file's counter is the row's plus one. Nobody else must be able to
// commit to the file while it is marked (the work holds it exclusively).

// Marks the commits to `path` as `owner`'s from now on; `counter` is the
// file's change counter now, which the first of them starts from. With no
// `owner` the commits carry no row: the file's counter is only followed, for
// markCommitsAs to name an owner later on.
void markCommits(const QString& path, const QString& owner, quint32 counter);
// The commits to a marked `path` are `owner`'s from now on, the next of them
// starting from the counter the last left (nothing when it is not marked):
// a work tells which of its commits is which, as its last.
void markCommitsAs(const QString& path, const QString& owner);
// The commits to `path` are no longer marked (nothing when they were not).
void stopMarkingCommits(const QString& path);
// Whether the commits to `path` are marked (as `owner`'s when given).
bool commitsMarked(const QString& path, const QString& owner = QString());

// The row of the last marked commit of `path`: nothing when the file holds
// none. Read through SQLite alone: 3024 when the file is missing, 3343 when
// it is damaged or no database, as a statement on it tells.
struct CommitMark {
    QString owner;
    quint32 fromCounter = 0;
};
std::optional<CommitMark> lastCommitMark(const QString& path);

namespace commit_mark {
// Whether any file is marked: the statements' quick test.
inline std::atomic<int> markedFiles{0};
// For the layer's commits, on the connection `db`: before a commit, the
// row written when the connection's transaction changes a marked file
// (errors raised as the statements'); after it, the counter the next
// marked commit starts from.
void beforeCommit(sqlite3* db);
void afterCommit(sqlite3* db);
// A statement of `db` that changes the file outside any transaction
// commits on its own: true when it must run inside a transaction that
// carries the mark.
bool needsOwnTransaction(sqlite3* db);
}  // namespace commit_mark

}  // namespace kl::db
