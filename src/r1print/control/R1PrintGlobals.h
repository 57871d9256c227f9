#pragma once

#include <QString>

// The print kind of the R/1 print under way: "SEZIONI-COMPILATE",
// "MODULO-VUOTO", "BOZZA-SINGOLA" or "ANTEPRIMA" chosen in the print window,
// "Definitiva" set by the definitive print gate, "Bozza" set by the other
// windows that start a print. Set before a print form runs; read by the
// print forms and the print tables they rebuild.
extern QString g_TipoStampa;
