#pragma once

#include <QString>

#include <memory>

namespace kl {
class Recordset;
}

namespace dichiarazione {

// The row of the window's activity g_IdAttivita and the working-context
// period (AnnoSolare and Quadrimestre, both numbers) of a declaration table,
// ready to be written: the first one found, in edit; none, a new row with
// the three key fields set. The caller sets the rest and updates.
std::unique_ptr<kl::Recordset> RigaPeriodoDaScrivere(const QString& tabella);

}  // namespace dichiarazione
