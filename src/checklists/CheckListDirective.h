#pragma once

#include <QString>

// The directive-year pairs whose check lists are of the kind "CPR", checked
// on the place "T"; every other pair asks for the kind "CRE" on the place "L".
bool DirettivaConListaCPR(int codDiret, const QString& annGest);
// The same for the working context (g_CodDiret, g_AnnGest).
bool DirettivaConListaCPR();
