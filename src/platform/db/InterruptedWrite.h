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

// Makes `databasePath` one file on its own, with nothing beside it that
// holds part of its state, before it is moved or replaced: a killed
// writer's journal is played back onto it and the commits of a -wal beside
// it are written into it (SQLite's checkpoint at the close of a connection
// of its own), so that whatever comes next - a rename, a failure, a kill -
// finds the file whole with its commits. What is left beside it then holds
// nothing of it (a journal that is not hot, a -shm) and is removed, as is
// whatever is beside a name whose file is gone, or a file SQLite cannot
// read (it can play nothing back onto it). The caller holds the file, and
// this process has no handle on it. 3356 while another program has it open;
// 3051 when the file or its folder cannot be written, or a -wal is left.
void foldIntoFile(const QString& databasePath);

// Flushes a file's content, or a folder's entries (a rename), to the disk;
// a failure is told by its cause (3026 no room on the disk, 3043, 3051).
void syncToDisk(const QString& path);

}  // namespace kl::db
