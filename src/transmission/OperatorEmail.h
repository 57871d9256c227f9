#pragma once

#include <QString>

// The operator's e-mail address for transmissions, kept in the settings
// store (application "FP", section "Viduv Koral55", key "E-Mail").

// The stored address; "Indirizzo E-Mail..." when none is stored.
QString IndirizzoEmailMemorizzato();
// Stores the address (AppError 5 when the store cannot be written).
void MemorizzaIndirizzoEmail(const QString& indirizzo);
