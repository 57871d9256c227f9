#pragma once

// The total in euro that the client-company share recalculation passes to
// the share module for the window's activity: Tot_Spesa of the rows of the
// maturato work copy TabGrdMaturatoQR_Provvi whose item is public spending
// (SpesaSoloCofinanziamento True, SoloCofinanziamento "N"; the name is kept
// from the callers' protocol). 0 when no row counts. Any error (an item
// without its Centri_di_Costo_Spese row, a Null Tot_Spesa on a counted row)
// shows its description and ends the program; with the command line
// "DEBUG" the step is offered again, a bounded number of times, before
// that.
double TotaleSpeseSoloCofinanziamento();
