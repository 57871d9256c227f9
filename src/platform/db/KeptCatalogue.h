#pragma once

#include "platform/db/CatalogModel.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

struct sqlite3;

namespace kl::db {

// The catalogue that a connection closing leaves to the next opening of the
// same file, so that reopening a file nobody changed meanwhile does not read
// the catalogue again. Left only when it is the file's own: read from the
// file (or taken over), no change of it made since, nothing uncommitted, no
// other connection committed while it was open. Taken over only when the
// file still has the identity it had when the connection closed.
struct KeptCatalogue {
    Catalog catalog;
    QByteArray file;  // fileIdentity() at the close
};

// The catalogue the last connection to close on the file at `path` (an
// absolute path) left, for an opening of the same file by another handle: a
// file opened and closed again for each job reads its catalogue once while
// nobody changes it. Kept for a few files, the last closed first.
void leaveCatalogue(const QString& path, const KeptCatalogue& kept);
// A closing connection that leaves nothing: what an earlier one left of
// the file is let go.
void forgetCatalogue(const QString& path);
std::optional<KeptCatalogue> catalogueLeftFor(const QString& path);

// The SQLite header of the file the connection has open (the change
// counter that every commit moves, the page count, the schema cookie), read
// through the connection's own handle of the file: a handle of our own,
// closed again, would let go of the locks that this process's connections
// hold on the file. Empty when it cannot be read or the file is in WAL mode
// (its commits may leave the file's own bytes as they were).
QByteArray fileHeader(sqlite3* db);

// What tells one state of a database file from any other: its device and
// inode (a file put in its place is another one), size, modification and
// change times, with its `header`. Empty, matching nothing, when the header
// is empty or the file cannot be reached.
QByteArray fileIdentity(const QString& path, const QByteArray& header);

// Test-only: `hook` runs at every close of a handle that leaves its
// catalogue, between the check that no other connection committed since the
// catalogue was read and the reading of the file's identity (an empty one
// ends it). Not thread-safe.
void setBeforeCloseIdentity(std::function<void()> hook);
void runBeforeCloseIdentity();

}  // namespace kl::db
