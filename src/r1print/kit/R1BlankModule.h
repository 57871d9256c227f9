#pragma once

class R1Progress;

// Prints the blank R/1 module: the document template "ModelloR1-Chiusura.doc"
// of the program folder, or "ModelloR1-Chiusura_C.doc" for a self-certified
// directive (g_Autocertificato "S"), as one job of the program's printer.
// The status line and the progress bar (none when null) follow the print:
// "Stampa FRONTESPIZIO in corso ...", 0, then 100, a one-second pause,
// "Stampa MOD. R/1 eseguita." and 0. Any error (a missing or unreadable
// template, a printer failure) is shown as "Errore <number>" and, on a new
// line, its description (title "Errore in fase di stampa", critical icon);
// the status line and the bar then keep the values they had.
void StampaModuloVuotoR1(R1Progress* avanzamento);
