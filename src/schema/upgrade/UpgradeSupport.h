#pragma once

#include "platform/base/AppError.h"

#include <QString>

#include <memory>

namespace kl {
class Database;
class TableDef;
class QueryDef;
}  // namespace kl

// What the upgrade steps share: presence tests that compare names exactly,
// letter case included (the layer's own look-ups ignore it), and the
// messages with which a step reports a failure.
namespace kl::upgrade {

// The tail of every message that stops the upgrade.
inline const QString kImpossibileContinuare =
    QStringLiteral("Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");

// Title of the upgrade's own failure messages.
inline const QString kTitoloKL5500 = QStringLiteral("KL5500");

// Presence by exact name, walking the collection from its first entry.
bool hasTable(Database& db, const QString& name);
bool hasQuery(Database& db, const QString& name);
bool hasRelation(Database& db, const QString& name);
bool hasField(TableDef& table, const QString& name);
bool hasOutputColumn(QueryDef& query, const QString& name);

// The table definition or stored query of that name when the database has
// one (letter case ignored, as the engine finds it); otherwise a definition
// that is not in the database and carries the name, so that the primitive it
// is handed to reports it as missing.
std::shared_ptr<TableDef> tableOrPlaceholder(Database& db, const QString& name);
std::shared_ptr<QueryDef> queryOrPlaceholder(Database& db, const QString& name);

// The error's number as the original's Str() writes it: a blank before a
// number that is not negative.
QString strNumber(int number);

// Shows the text with the error icon and the title "KL5500", then ends the
// program (EndProgram): the way a step stops the upgrade.
[[noreturn]] void stopUpgrade(const QString& text);

// A field of the table changed in place into the given type (and size, for
// Text), keeping its values, indexes and the stored queries that read it:
// not required, zero-length texts allowed, no default or validation rule,
// at the ordinal position given (0 keeps its place). The database layer rebuilds the table in
// one change. Errors are the layer's.
void retypeField(Database& db, const QString& table, const QString& field, int type, int size, int ordinal);

}  // namespace kl::upgrade
