#pragma once

#include <QString>

namespace kl {

// Operations on whole database files. Each writes its result under a
// temporary name in the destination's folder, flushes it to the disk and
// renames it into place, so a failure or a kill never leaves a half-written
// file nor removes the file that was there. Before the rename, a journal
// left beside the destination by a writer that was killed is played back
// onto the old file it belongs to (or removed when that file is gone), so
// it can never be applied to the new one. A source whose writer was killed
// is read at its last committed state. The files must not be held by
// another process (3356); handles of this process on a file that is
// replaced must be closed first (3045); 3051 when a killed writer's journal
// cannot be played back (the file or its folder cannot be written). A -wal
// beside the destination holds commits of the file being replaced: they go
// with it (3356 while another program has it open).

// Compacts `source` into the new file `destination` (3204 when it exists),
// checking the password of `source` (3031); the copy keeps the password.
void compactDatabase(const QString& source, const QString& destination, const QString& password = QString());

// Checks the file and repairs what can be rebuilt (its indexes); 3049 when
// it is damaged beyond that.
void repairDatabase(const QString& path, const QString& password = QString());

// A copy of a database file, replacing `destination` if present: every
// committed transaction of `source`, whatever its journal mode (the commits
// still in the -wal file of one in WAL mode included) and whatever handles
// of this process hold on it (their locks stay, their uncommitted changes
// are not copied). The copy is one file in rollback-journal mode, checked
// whole before it replaces anything: a source that is damaged, cut short or
// empty is refused (3049) and `destination` stays as it was. 3026 when the
// disk has no room for the copy.
void copyDatabase(const QString& source, const QString& destination);

// Keeps the file `path` as `aside` (replaced if present) as it is, before
// it is replaced: its bytes, and those of the journal or -wal beside it that
// hold part of its state, copied without being read as a database. A
// damaged file is set aside like any other: its damage is often why it is
// replaced. `path` stays in place until it is replaced (restoreDatabase),
// so a failure leaves it there. It must not be open (3356, 3045); 3026 when
// the disk has no room for the copy.
void setDatabaseAside(const QString& path, const QString& aside);

// Puts the copy `backup` in place of `target`, as copyDatabase copies it:
// the backup is copied beside the target, checked and renamed over it, so
// that the previous target stays whole until the new one is complete, and a
// damaged backup never replaces it.
void restoreDatabase(const QString& backup, const QString& target);

// Puts the copy `backup` back in place of `target` after a failure, with
// no room on the disk needed: `target` as it is (with the journal or -wal
// beside it that hold part of its state) is kept as `aside`, and the backup
// takes its place, by renames where the files are on one file system. The
// backup is checked whole first: a damaged one (3049) replaces nothing and
// sets nothing aside. `target` is never missing meanwhile, and `backup` is
// gone afterwards. When another program holds a file named `aside`, the
// first free name of "<name>_2.<extension>", "<name>_3.<extension>" ... is
// used. Returns the name `target` was kept under, empty when there was no
// file to keep.
QString setAsideAndRestore(const QString& backup, const QString& target, const QString& aside);

// Moves the database file `source` to `destination`, replacing it, with the
// journal or -wal beside it that hold part of its state; those of the file
// replaced go with it. Nothing happens when `source` is missing. Neither may
// be open (3356, 3045); 3051 when a file cannot be moved.
void moveDatabase(const QString& source, const QString& destination);

}  // namespace kl
