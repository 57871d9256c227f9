#pragma once

#include "platform/db/CatalogModel.h"

#include <QString>

#include <functional>

namespace kl::db {

// SQLite statements that give a catalogue table its physical form. Columns
// keep the catalogue's order; text columns compare ignoring letter case
// (JETTEXT); a default value becomes the column's DEFAULT so that rows
// inserted by SQL get it, as in the engine. Field rules (required, zero
// length, size) are enforced by the layer, not by the SQLite schema, so that
// a rule given to a field of a table that already has rows binds only the
// rows written from then on, as the engine does.

QString quoteName(const QString& name);
// "schema"."name"
QString qualified(const QString& schema, const QString& name);
// The same, appended to a statement being written.
void appendQuoted(QString& sql, const QString& name);
void appendQualified(QString& sql, const QString& schema, const QString& name);

// Turns a field's DefaultValue into SQLite SQL; empty when it has none or it
// cannot be translated.
using DefaultTranslator = std::function<QString(const FieldInfo& field)>;

QString columnDefinition(const FieldInfo& field, const DefaultTranslator& defaults);
QString createTableSql(const QString& schema, const QString& physicalName, const TableInfo& table,
                       const DefaultTranslator& defaults);
QString createIndexSql(const QString& schema, const QString& table, const IndexInfo& index);

// Whether SQL gives the same values when run again: it reads no clock and
// draws no random numbers.
bool isRepeatable(const QString& sql);

}  // namespace kl::db
