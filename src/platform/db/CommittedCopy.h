#pragma once

#include <QString>
#include <sqlite3.h>

#include <functional>

namespace kl::db {

// Writes into the new file `destination` every committed transaction of the
// database `source`, read through SQLite under one read transaction of its
// own, which no writer can commit past: a file in rollback-journal mode page
// for page through SQLite's own handle of the file (a handle of ours,
// closed again, would let go of every lock this process's connections hold
// on it), a file with a -wal beside it (in WAL mode, or with its header
// left in rollback-journal mode) through SQLite's backup, with the commits
// that are still in the -wal file. The copy is in rollback-journal mode, one file
// with nothing beside it. Does not flush it to the disk.
//
// The file's header tells its pages; the schema is not read.
// 3049 (naming `source`) for a source that SQLite cannot read or that is not
// whole where it is read: empty, shorter than its pages, damaged, of a
// format SQLite does not read; 3343 naming it for a file that is not a
// database; 3356 while a writer holds it. A failed write is told by its
// cause (3026 when the disk has no room, 3043 for a disk error, 3051 naming
// `shownAs` when the file cannot be created).
void copyCommittedState(const QString& source, const QString& destination, const QString& shownAs);

// The bytes of the file `source` into the new file `destination`, as they
// are, not read as a database. A failed write is told by its cause, as
// above.
void copyBytes(const QString& source, const QString& destination, const QString& shownAs);

// Reads every page of the database file `path` and walks its trees
// (SQLite's quick check): 3049 naming `shownAs` when it is damaged.
void checkWhole(const QString& path, const QString& shownAs);

// What copyCommittedState and then checkWhole of the copy do, through `db`,
// a connection of the program open on `source` with no transaction under
// way on it, whose schema SQLite has read already and does not read again:
// the pages copied and the pages checked are read from the file in one
// read transaction of `db` (no writer of any process commits between
// them), every page anew, not from the pages SQLite keeps. The same
// refusals (3049 naming `source` for a damaged one). False, nothing done,
// where the copy is to be made and checked as a file of its own: a
// journal or a -wal beside `source`, a file SQLite cannot start reading.
bool copyCheckedOnConnection(sqlite3* db, const QString& source, const QString& destination, const QString& shownAs);

// For tests: called with the source's path as copyCheckedOnConnection has
// written the copy, before the check, in the read transaction of both.
// Empty: nothing is called.
void setCheckingOnConnection(std::function<void(const QString& source)> hook);

}  // namespace kl::db
