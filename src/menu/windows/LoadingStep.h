#pragma once

#include <QString>

#include <functional>

namespace assistance_window {

// Runs a loading step of the assistance windows; a failure is shown
// ("Errore <number>" CR LF <description>, critical icon, title "Errore
// durante l'invio della posta") and the step tried again, at most
// `tentativi` times in all (then its text stays empty).
QString passoCaricamento(const std::function<QString()>& passo, int tentativi);

}  // namespace assistance_window
