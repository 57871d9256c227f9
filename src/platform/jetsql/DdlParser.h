#pragma once

#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TokenCursor.h"

#include <optional>
#include <utility>

namespace kl::jet {

// Parses CREATE TABLE, CREATE [UNIQUE] INDEX, ALTER TABLE, DROP TABLE and
// DROP INDEX of the engine's dialect. Nothing when the statement is not one
// of them; AppError 3290/3291/3292/3293/3295/3289 on a syntax error.
std::optional<std::pair<StatementKind, Ddl>> parseDdl(TokenCursor& c);

// The canonical type name and size of a type of the dialect ("TEXT", 50 for
// TEXT(50); "LONG", 0 for INTEGER...); nothing for an unknown type word.
std::optional<std::pair<QString, int>> canonicalType(const QString& word, int size);

}  // namespace kl::jet
