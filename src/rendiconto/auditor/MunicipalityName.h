#pragma once

#include <QString>

// "Denominazione (Prov)" of the municipality of Comuni with the code; an
// empty field gives nothing, the parentheses stay ("Asti ()"). A code with
// no row is AppError 3021 (no current record); other database errors reach
// the caller too.
QString DenominazioneComune(const QString& codiceComune);
