#pragma once

#include "platform/jetsql/JetSql.h"

namespace kl::db {

class DbCore;

// Applies a parsed DDL statement of the dialect (CREATE/ALTER/DROP TABLE,
// CREATE/DROP INDEX, constraints) to the catalogue. Text fields made by DDL
// accept zero-length texts; a FOREIGN KEY constraint becomes a relation.
void applyDdl(DbCore& core, jet::StatementKind kind, const jet::Ddl& ddl);

}  // namespace kl::db
