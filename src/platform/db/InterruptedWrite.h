#pragma once

#include <QString>

namespace kl::db {

// A writer killed inside a transaction leaves the rollback journal
// "<database>-journal" beside the file: the file holds part of the
// transaction's pages, the journal the pages as they were committed. SQLite
// puts them back ("rolls back the hot journal") only through a read-write
// connection, at its first read.

QString journalPath(const QString& databasePath);

// Puts the file back to its last committed state when a killed writer left
// a journal, so that read-only openings and copies see committed data. A
// journal of a writer still at work in another process is not hot and is
// left alone (SQLite's own locks tell them apart). Nothing happens when no
// journal is there.
// Raises 3051 when the file or its folder cannot be written (the journal
// cannot be played back, so the file cannot be read consistently), 3049
// when the file is not a readable database.
void recoverInterruptedWrite(const QString& databasePath);

// Makes sure no journal beside `databasePath` can ever be played back onto
// a file that is about to be put in its place: the present file is first
// put back to its committed state (its journal belongs to its old content),
// then whatever journal is still there is removed. A present file that is
// not a database any more has nothing to put back: its journal is removed.
// The caller holds the file exclusively. Raises 3051 as above, or when a
// journal cannot be removed.
void retireJournal(const QString& databasePath);

// Flushes a file's content, or a folder's entries (a rename), to the disk;
// a failure is told by its cause (3026 no room on the disk, 3043, 3051).
void syncToDisk(const QString& path);

}  // namespace kl::db
