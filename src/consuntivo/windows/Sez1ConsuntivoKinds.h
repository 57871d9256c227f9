#pragma once

#include "core/Globals.h"

#include <QString>
#include <QWidget>

// The course kinds and the layout the section-1 window's files branch on.
namespace sez1_consuntivo_window {

inline const QString kHandicap = QStringLiteral("INTERVENTO HANDICAP");
inline const QString kProgetto82 = QStringLiteral("PROGETTOtipo82");
inline const QString kModulo82 = QStringLiteral("MODULOtipo82");
inline const QString kAccorpato = QStringLiteral("CORSO ACCORPATO");
inline const QString kCorsoDiProgetto = QStringLiteral("CORSO DI PROGETTO");

// The "P" layout: hours typed as theory, practice and stage.
inline bool oreRipartite() { return g_Decentrato == QLatin1String("P"); }

// A control's own enabled state, whatever its tab's: the flat-rate CIF
// commands tell the state of the recalculation also while their tab is
// disabled.
inline bool abilitato(const QWidget* controllo) { return !controllo->testAttribute(Qt::WA_ForceDisabled); }

}  // namespace sez1_consuntivo_window
