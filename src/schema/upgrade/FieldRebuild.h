#pragma once

#include <QtGlobal>

namespace kl {
class Database;
class TableDef;
class Field;
}  // namespace kl

// Widening and retyping of a table's field by the structure upgrade. The
// field is changed in place by the database layer's table rebuild: it keeps
// its name, its values, the indexes and relations that name it and the
// stored queries that read it, and no "old_" field ever appears. The new
// definition is the one a new field would have: not required, zero-length
// texts allowed, no default, at the ordinal position given (0 keeps the
// field where it is). Each runs in one
// transaction: a failure leaves the table as it was.
//
// Result bytes as the field primitives' (FieldPrimitives.h). On any error
// the message "Errore: <n> - <description> in routine EditFLength." (title
// "EditFLength", error icon) and 2.

// Widens a Text field: when the field's size (looked up by name in
// `tabella`) is `dimensioneAttuale`, it becomes Text(`dimensioneNuova`) at
// `posizione` (0); any other size gives 1 and changes nothing.
quint8 EditFLength(kl::Field& campo, int posizione, int dimensioneAttuale, int dimensioneNuova, kl::TableDef& tabella,
                   kl::Database& db);

// Turns the field into an Integer at `posizione`, whatever its type (0);
// the caller checks the type first.
quint8 EditFLength2(kl::Field& campo, int posizione, kl::TableDef& tabella, kl::Database& db);
