#pragma once

// Creation of a database file from its definition (SchemaDefs.h) through the
// database layer: tables with their fields in order, indexes, relations and
// stored queries, in one transaction.

#include "schema/SchemaDefs.h"

#include <QString>

namespace kl {
class Database;
}

namespace kl::schema {

// Adds the definition's tables, relations and stored queries to an open,
// empty database. Throws AppError when the layer refuses an object; nothing
// is left half made.
void applyDefinition(Database& db, const DatabaseDef& def);

// Creates a new file at `path` protected by `password` (a setting of the
// installation) holding the definition, and closes it. Throws AppError
// (3204 when the file already exists).
void createDatabase(const QString& path, const QString& password, const DatabaseDef& def);

// Appends one table as the upgrade steps drive the engine's object model:
// the table with its fields in order (name, type, size of a text, Required,
// AllowZeroLength of a text or memo; no default), then the table taken back
// by name and its indexes appended (primary, unique, ignore nulls as
// defined). Run it inside the caller's transaction. Errors are the engine's
// (3010 when the name is taken, in any letter case).
void appendTableThenIndexes(Database& db, const TableDef& def);

// The local database KL5500.mdb as the installation brings it.
void createInstalledDatabase(const QString& path, const QString& password);
// The sibling receipts database TenutaDoc.mdb with what this program uses.
void createReceiptsDatabase(const QString& path, const QString& password);

}  // namespace kl::schema
