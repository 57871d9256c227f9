#pragma once

#include "platform/base/AppError.h"

#include <QString>

// The box (OK, no icon, the program's title) that tells a check's reading
// that could not be made, before the check answers that it did not pass:
// "<procedura> - <number> - <description>", or with what could not be read
// between them: "<procedura> - <oggetto> - <number> - <description>".
void MostraLetturaNonRiuscita(const QString& procedura, const kl::AppError& errore, const QString& oggetto = {});
