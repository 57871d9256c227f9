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
// naming the file when SQLite cannot read it (not a database, damaged, a
// format it does not know).
void recoverInterruptedWrite(const QString& databasePath);

// Makes sure no journal beside `databasePath` can ever be played back onto
// a file that is about to be put in its place: the present file is first
// put back to its committed state (its journal belongs to its old content),
// then whatever journal is still there is removed. A present file that
// SQLite cannot read has nothing to put back: its journal is removed.
// The caller holds the file exclusively. Raises 3051 as above, or when a
// journal cannot be removed.
void retireJournal(const QString& databasePath);

// A file put in WAL mode by another program has its last commits in
// "<database>-wal" and their index in "<database>-shm"; SQLite plays the
// -wal over whatever file bears the name.
QString walPath(const QString& databasePath);
QString shmPath(const QString& databasePath);

// True while a connection of another process holds SQLite's lock on the
// file (in a transaction) or is connected to it in WAL mode. A connection
// idle on a file in rollback-journal mode holds nothing and is not seen.
// Must not be asked about a file that this process has open.
bool openedByAnotherProgram(const QString& databasePath);

// Makes sure no -wal beside `databasePath` is ever played over a file put
// in its place: its commits belong to the file being replaced and are
// dropped with it, with the -shm. 3356 while another program has the file
// open (its -wal is in use: nothing is removed); 3051 when a file cannot be
// removed. The caller holds the file exclusively.
void retireWal(const QString& databasePath);

// Flushes a file's content, or a folder's entries (a rename), to the disk;
// a failure is told by its cause (3026 no room on the disk, 3043, 3051).
void syncToDisk(const QString& path);

}  // namespace kl::db
