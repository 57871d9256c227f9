#pragma once

#include <QString>

// RegimeContabile of the first row of the receipts database's Operatore
// table, through g_dbVX7310; Null gives the empty text. Any failure (handle
// not open, no row, column missing) shows "number - description"
// (critical, title "Regime contabile non determinabile."), then
// "Impossibile proseguire. L'applicativo verrà terminato." and ends the
// program.
QString LeggiRegimeContabile();
