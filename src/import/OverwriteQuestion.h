#pragma once

#include <QString>

// What the checks of staged expense rows hand to the overwrite question
// (window Sovrascritt) and take back from it.

// The row whose activity and period are already declared: the activity's
// key, the period ("C" for the closing declaration, period 99) and the
// calendar year, set by the checks before showing the window.
extern QString g_SovrProgrAttivita;
extern QString g_SovrAnnoInizio;
extern QString g_SovrProgrAccorp;
extern QString g_SovrAnnGest;
extern QString g_SovrQuadrimestre;
extern QString g_SovrAnnoSolare;

// The answer: the checks empty it before showing the window, which sets it
// to "SI", "NO" or "TUTTI"; a window closed by its frame leaves it empty.
extern QString g_RispostaSovrascrittura;
