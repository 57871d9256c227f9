#pragma once

// The table-creation procedure shared by the upgrade steps of the
// client-company model, the check lists and the unlock requests, and the
// builders of their field lists.
//
// Two kinds of step are built on it. A step of the first kind looks for its
// own table (createWhenMissing) and traps nothing. A step of the second kind
// is called by the upgrade driver only after its own existence check and
// creates the table outright (createTables). Neither repairs a table that
// exists but is incomplete.
//
// Every creation is one transaction: the tables, their fields and their
// index "ID" are all made or none is, so a failure never leaves a table
// that a later start would find by name and never complete.

#include "schema/SchemaDefs.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kl {
class Database;
}

namespace kl::schema::companies {

// Field builders with the engine's defaults for a new field: not required,
// the empty text refused, no default value. Use .req() and
// .zeroLength(true) where a layout says so.
FieldDef newText(const QString& name, int size);
FieldDef newMemo(const QString& name);

// The one index of these tables: "ID", primary, over the key fields in key
// order. Unique, IgnoreNulls and Required of the index are left unset; the
// primary flag makes it unique and refuses Null in its fields.
IndexDef keyID(const QStringList& fields);

// A layout with its key (empty: the table has no index).
TableDef layout(const QString& name, QList<FieldDef> fields, const QStringList& key);

// True when the database has a table whose name equals `name` with both
// upper-cased. Refreshes the table definitions first.
bool tableExistsIgnoringCase(Database& db, const QString& name);

// Creates the tables in order, each with its fields in order and then its
// index "ID", all in one transaction. Throws the engine's AppError (3010
// when a name is taken) and leaves the database as it was.
void createTables(Database& db, const QList<TableDef>& tables);

// A group of tables checked through its first one: creates, in one
// transaction and in order, every table of the group that does not exist
// (letter case ignored), leaving an existing one as it is. Errors as
// createTables.
void createMissingOfGroup(Database& db, const QList<TableDef>& tables);

// The step of the first kind for one table: does nothing when the table
// exists (letter case ignored), whatever its fields and key; otherwise
// creates it. Errors as createTables.
void createWhenMissing(Database& db, const TableDef& table);

}  // namespace kl::schema::companies
