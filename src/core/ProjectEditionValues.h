#pragma once

#include <QtGlobal>

// True when every live edition of the project (a Corsi row with TipoAttivita
// "C", DataSoppressione Null and IdCorsoPrincipale the project) has some
// Val_Att_e_Ore row for the working-context calendar year (g_AnnoSolare) and
// period number (g_QuadrimestreNum); also True when the project has no
// edition. Read-only; errors reach the caller.
bool TuttiCorsiConValAttPeriodo(qint32 IdAttivita);
