#pragma once

#include "platform/db/DbConstants.h"
#include "platform/db/SqlRunner.h"

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

namespace kl::db {

class DbCore;

// Opens a recordset on a source: a table name, a stored query name or a
// select in the dialect. The default kind is Table for a local table and
// Dynaset otherwise; a Table recordset on anything but a local table, or any
// recordset on an action statement, is 3219.
std::unique_ptr<Recordset> openRecordsetOn(const std::shared_ptr<DbCore>& core, const QString& source,
                                           RecordsetType type, int options, const Parameters& parameters = {});

// Whether a source is written as one name: bracketed, or without blanks
// (ASCII spaces, tabs and line, page and vertical tab breaks). A name that
// is no table or stored query is then 3078 rather than a statement.
bool isBareName(QStringView source);

// Opens a recordset on a translated select (a stored query with parameters).
// `select`, when given and not empty, is the key of the translation's SQLite
// text, as the translation cache kept it.
std::unique_ptr<Recordset> openTranslated(const std::shared_ptr<DbCore>& core, const jet::Translation& t,
                                          RecordsetType type, int options, const Parameters& parameters,
                                          const StatementKey* select = nullptr);

}  // namespace kl::db
