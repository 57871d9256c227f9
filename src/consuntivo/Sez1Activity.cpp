#include "consuntivo/Sez1Activity.h"

#include "core/Globals.h"

AttivitaSez1 AttivitaSez1Corrente() { return {g_IdAttivita, g_TipologiaCorso}; }
