#pragma once

#include <QString>

// Checks a window runs on its fields before it saves them. (The checks of
// entry boxes, VerificaCampoObbligatorio and FormattaData, are in
// core/windows/FieldBoxChecks.h.)

// True when the text holds a line feed or a carriage return.
bool ContieneACapo(const QString& testo);
