#pragma once

#include <QString>

// An amount cell of the lists and grids that show euro amounts in the
// working currency: "E. " and the euro amount formatted "###,###,##0.00";
// in a lire working context (g_Valuta "LIRE") "L. " and the amount times
// 1936.27 rounded to the unit (halves to even), formatted
// "###,###,###,##0". Italian separators.
QString CellaImporto(double euro);
