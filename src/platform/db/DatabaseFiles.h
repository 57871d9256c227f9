#pragma once

#include <QString>

namespace kl {

// Operations on whole database files, each under one hold of the file it
// replaces from its first read to its last rename (db::FileHold, which
// offers them to a caller that reads the file first). Each writes its
// result under a temporary name in the destination's folder, flushes it to
// the disk and renames it into place, so a failure or a kill never leaves a
// half-written file nor removes the file that was there. Before the rename,
// the old file is made one file on its own (db::foldIntoFile): a journal
// left beside it by a writer that was killed is played back onto it and the
// commits of a -wal beside it are written into it, so that neither can ever
// be applied to the new one and a failed rename leaves the old file whole;
// what a file that is gone left beside its name is removed. A source whose writer was killed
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
// used. A killed writer's journal beside `target` is played back first
// where SQLite can, so that `target` is whole at its name until the backup
// takes it. When `target` is gone, what it left beside its name is removed
// before the backup takes the name, and the backup's own journal, -wal and
// -shm go with it. Returns the name `target` was kept under, empty when
// there was no file to keep.
QString setAsideAndRestore(const QString& backup, const QString& target, const QString& aside);

// Moves the database file `source` to `destination`, replacing it, with the
// commits of the journal or -wal beside it: both files are first made one
// file on its own each (their journals played back, the commits of their
// -wal written into them), then one rename moves the file, so that a failure
// or a kill at any moment leaves each file whole with its commits.
// Nothing happens when `source` is missing. Neither may be open (3356,
// 3045); 3051 when a file cannot be moved.
void moveDatabase(const QString& source, const QString& destination);

}  // namespace kl
