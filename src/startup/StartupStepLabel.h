#pragma once

#include <QString>

// The text titling the start-up's blocking-error message: empty but while a
// block of the start-up checks names the step it runs.
extern QString g_EtichettaPassoAvvio;
