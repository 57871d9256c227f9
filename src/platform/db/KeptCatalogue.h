#pragma once

#include "platform/db/CatalogModel.h"

#include <QByteArray>
#include <QString>

namespace kl::db {

// The catalogue that a connection closing leaves to the next opening of the
// same file, so that reopening a file nobody changed meanwhile does not read
// the catalogue again. Left only when it is the file's own: read from the
// file (or taken over), no change of it made since, nothing uncommitted, no
// other connection committed while it was open. Taken over only when the
// file still has the identity it had when the connection closed.
struct KeptCatalogue {
    Catalog catalog;
    QByteArray file;  // fileIdentity() right after the close
};

// What tells one state of a database file from any other: its device and
// inode (a file put in its place is another one), size, modification and
// change times, and its SQLite header (the change counter that every commit
// moves, the page count, the schema cookie). Empty when the file cannot be
// read or is in WAL mode (its commits may leave the file's own bytes as they
// were), which matches nothing.
QByteArray fileIdentity(const QString& path);

}  // namespace kl::db
