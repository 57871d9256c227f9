#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kl {
class Recordset;
}

// The first activation of a section-1 window runs once per opening, even
// when it fails: a database error of `passi` is logged (`finestra`
// ".Form_Activate"), told with the pointer back to normal ("`finestra` - "
// number " - " description) and `solaLettura` leaves the window read-only.
void AttivazioneProtettaSez1(const QString& finestra, const std::function<void()>& passi,
                             const std::function<void()>& solaLettura);

// The activity's course row (g_IdAttivita): `corso` opened on the table
// Corsi and brought to it. Without the row the recordset would stand on
// another activity's: the error "no current record", `corso` left open.
void ApriCorsoSez1(std::unique_ptr<kl::Recordset>& corso);
