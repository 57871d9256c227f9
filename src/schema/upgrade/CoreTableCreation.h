#pragma once

#include "schema/SchemaDefs.h"

#include <QString>

#include <functional>

namespace kl {
class Database;
}

// What the creation steps of the core tables share.
namespace kl::upgrade {

// Runs a step that traps its own errors: on an AppError it shows "Errore in
// <step> - <n> - <description>" (OK button alone, no icon, the program's
// title) and gives false; otherwise the step's own result.
bool runTrappedStep(const QString& step, const std::function<bool()>& body);

}  // namespace kl::upgrade
