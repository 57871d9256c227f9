#pragma once

#include <QString>

// The display options of the main menu's hover effect, on while true:
// the hovered label red and the others blue (g_OptCambia), bold
// (g_OptAumenta), underlined (g_OptSottolinea). Set by the options window
// when it saves; the menu reads the stored options at its load.
extern bool g_OptSottolinea;
extern bool g_OptAumenta;
extern bool g_OptCambia;

// The user's preferences of the options window, as kept in the settings
// store (application "FP", section "KL5500"): the sender's e-mail address
// of the assistance request (key "E-Mail") and the three display options
// (keys "OptSottolinea", "OptAumenta", "OptCambia"), each the value of a
// check box: 0 clear, 1 ticked, 2 greyed.
struct OpzioniUtente {
    QString email = QStringLiteral("Indirizzo e-mail...");
    int sottolinea = 0;
    int aumenta = 0;
    int cambia = 1;
};

// The stored preferences; each absent key gives the default above. An
// option is read as an integer (CInt): a stored text that is not a number
// raises AppError 13, one beyond the integers 6.
OpzioniUtente LeggiOpzioniUtente();

// Writes "E-Mail", "OptSottolinea", "OptAumenta" and "OptCambia", in this
// order, the options as their numbers in text ("0", "1"), then sets the
// three globals: each on when its option is not 0. AppError 5 when the
// store cannot be written (the globals are left as they were).
void SalvaOpzioniUtente(const OpzioniUtente& opzioni);
