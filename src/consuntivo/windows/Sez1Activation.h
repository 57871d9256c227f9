#pragma once

#include <QString>

#include <functional>

// The first activation of a section-1 window runs once per opening, even
// when it fails: a database error of `passi` is logged (`finestra`
// ".Form_Activate"), told with the pointer back to normal ("`finestra` - "
// number " - " description) and `solaLettura` leaves the window read-only.
void AttivazioneProtettaSez1(const QString& finestra, const std::function<void()>& passi,
                             const std::function<void()>& solaLettura);
