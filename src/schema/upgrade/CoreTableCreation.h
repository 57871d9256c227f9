#pragma once

#include "schema/SchemaDefs.h"

#include <QString>

#include <functional>

namespace kl {
class Database;
}

// What the creation steps of the core tables share.
namespace kl::upgrade {

// Appends the table with its fields in order (name, type, size of a text,
// Required, AllowZeroLength of a text or memo), then takes it back by name
// and appends its indexes (primary, unique, nulls not ignored as defined).
// Run it inside the step's transaction. Errors are the engine's (3010 when
// the name is taken, in any letter case).
void appendCoreTable(Database& db, const schema::TableDef& table);

// Runs a step that traps its own errors: on an AppError it shows "Errore in
// <step> - <n> - <description>" (OK button alone, no icon, the program's
// title) and gives false; otherwise the step's own result.
bool runTrappedStep(const QString& step, const std::function<bool()>& body);

}  // namespace kl::upgrade
