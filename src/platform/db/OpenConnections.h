#pragma once

#include <QString>

namespace kl::db {

class DbCore;

// The layer's connections open in this process, by the file each opened as
// its main database: a whole-file operation that reads a file finds there a
// connection that has it open already, its schema read.
void noteConnectionOpened(DbCore& core);
void noteConnectionClosed(const DbCore& core);

// An open connection of the calling thread on the file `path` (the very
// file: not one put at its name since) with no transaction and no statement
// under way on it, for a read that ends before anything else is done on it;
// null when there is none.
DbCore* idleConnectionOn(const QString& path);

}  // namespace kl::db
