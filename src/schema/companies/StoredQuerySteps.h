#pragma once

// What the stored-query steps of the client-company model share: the
// presence test by exact name and the message of a trapped error.

#include <QString>

namespace kl {
class AppError;
class Database;
}  // namespace kl

namespace kl::schema::companies {

// Walks the stored queries by position and compares each name with `name`
// exactly, letter case included (the engine itself holds names without
// regard to case, so a query spelled otherwise is not found here but takes
// the name).
bool queryExistsExactly(Database& db, const QString& name);

// Creates the stored query when no query has exactly its name; a present
// one keeps its text. Errors of the engine pass (3012 when the name is taken
// under another letter case).
void createQueryWhenMissing(Database& db, const QString& name, const QString& sql);

// Logs the error and shows `prefix` + number + " - " + description in a box
// with the OK button alone, no icon and the program's title.
void reportStepError(const QString& prefix, const AppError& error);

}  // namespace kl::schema::companies
