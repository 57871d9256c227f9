#pragma once

#include "core/Globals.h"

#include <QString>

// The course kinds and the layout the section-1 window's files branch on.
namespace sez1_consuntivo_window {

inline const QString kHandicap = QStringLiteral("INTERVENTO HANDICAP");
inline const QString kProgetto82 = QStringLiteral("PROGETTOtipo82");
inline const QString kModulo82 = QStringLiteral("MODULOtipo82");
inline const QString kAccorpato = QStringLiteral("CORSO ACCORPATO");
inline const QString kCorsoDiProgetto = QStringLiteral("CORSO DI PROGETTO");

// The "P" layout: hours typed as theory, practice and stage.
inline bool oreRipartite() { return g_Decentrato == QLatin1String("P"); }

}  // namespace sez1_consuntivo_window
