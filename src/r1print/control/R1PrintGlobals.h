#pragma once

#include <QString>

// The print kind of the R/1 print under way: "SEZIONI-COMPILATE",
// "MODULO-VUOTO", "BOZZA-SINGOLA" or "ANTEPRIMA" chosen in the print window,
// "Definitiva" set by the definitive print gate, "Bozza" set by the other
// windows that start a print. Set before a print form runs; read by the
// print forms and the print tables they rebuild.
extern QString g_TipoStampa;

// The part of the model that the R/1 print prints: empty for the whole
// model, else "Frontespizio", "Sez1", "Sez2", "Sez34", "Sez5a", "Sez5b" or
// "NonRend".
extern QString g_SezioneDaStampare;

// True while the print is of the blank template.
extern bool g_StampaModuloVuoto;
