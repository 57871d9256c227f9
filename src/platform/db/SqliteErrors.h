#pragma once

#include "platform/base/AppError.h"

#include <QString>

#include <optional>

struct sqlite3;

namespace kl::db {

// The prefix of the messages that our triggers and SQL functions raise, so
// that the error number travels through SQLite ("kl-error 3314:text").
QString encodeRaise(int number, const QString& description);

// Turns a failure reported by SQLite into the engine's error: numbers carried
// by our triggers and functions are kept; constraint failures, missing
// tables and columns, locks and damaged files get their usual numbers.
AppError sqliteError(sqlite3* db, int rc);
AppError sqliteError(int extendedCode, const QString& message);

[[noreturn]] void throwSqlite(sqlite3* db, int rc);

// The first failure of a connection after which SQLite may end a
// transaction itself (no room on the disk, a failed write, no memory), kept
// from forgetEndingError on: a commit asked after SQLite ended the
// transaction tells that cause rather than SQLite's "no transaction".
std::optional<AppError> endingError(sqlite3* db);
void forgetEndingError(sqlite3* db);

}  // namespace kl::db
