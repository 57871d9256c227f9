#pragma once

#include "r1print/kit/R1PagePrimitives.h"

#include <QString>

class R1Progress;

// What a form's blank module prints: its two document templates of the
// program folder and how its one-second pause waits.
struct ModuloVuotoR1 {
    QString modello = QStringLiteral("ModelloR1-Chiusura.doc");
    // For a self-certified directive (g_Autocertificato "S").
    QString modelloAutocertificato = QStringLiteral("ModelloR1-Chiusura_C.doc");
    AttesaR1 attesa = AttesaR1::CedendoIlCiclo;
};

// Prints the blank R/1 module: the form's template, or its self-certified
// one when g_Autocertificato is "S", as one job of the program's printer.
// The status line and the progress bar (none when null) follow the print:
// "Stampa FRONTESPIZIO in corso ...", 0, then 100, a one-second pause,
// "Stampa MOD. R/1 eseguita." and 0. Any error (a missing or unreadable
// template, a printer failure) is shown as "Errore <number>" and, on a new
// line, its description (title "Errore in fase di stampa", critical icon);
// nothing stays open, and the status line and the bar keep the values they
// had. A PDF file that cannot be written with the module raises 482 to the
// caller before the status says the print done.
void StampaModuloVuotoR1(R1Progress* avanzamento, const ModuloVuotoR1& modulo = {});
