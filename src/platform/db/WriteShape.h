#pragma once

#include "platform/db/SimpleWrites.h"
#include "platform/db/StatementShapes.h"

#include <QVarLengthArray>

#include <optional>

namespace kl::db {

// The shape of an action statement as the runner reads it
// (StatementShape::of, decimals as values, a fully bound statement its own
// shape). For a simple write (`write`, read from `sql`), from the parts its
// reading found: such a text is keywords, names, symbols and the literals
// read, so its shape follows from where those literals stand without
// reading the text a second time. The result is exactly StatementShape::of's.
std::optional<StatementShape> actionShapeOf(const QString& sql, const std::optional<SimpleWrite>& write);
// The literals of that shape, in the order they stand, read from the parts
// of a simple write alone; false (and none) when its shape is to be read
// from the whole text (StatementShape::of, as actionShapeOf then does).
bool actionLiterals(const QString& sql, const std::optional<SimpleWrite>& write,
                    QVarLengthArray<StatementShape::Literal, 16>& literals);

}  // namespace kl::db
