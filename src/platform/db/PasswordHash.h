#pragma once

#include <QString>

namespace kl::db {

// The database password is kept in the file's catalogue as a salted hash,
// never in the clear. An empty password is stored as an empty text.
QString hashPassword(const QString& password);
// True when `password` matches the stored form (always true when none is set).
bool passwordMatches(const QString& stored, const QString& password);

}  // namespace kl::db
