#pragma once

#include <QString>

// The kinds of download the main menu's download dialog offers.
enum class OpzioneScarico {
    Pratica,           // a dossier of the operator
    AggiornaBaseDati,  // the decoding tables
    DPSChiusura,       // the closing declaration of the current dossier again
};

// The choice left in g_SceltaScarico for the main menu: "PRATICA",
// "TABELLE", or "DPS99" when the working context is on the closing
// declaration (g_Quadrimestre "C"). On any other period the closing
// declaration cannot be downloaded: "Per poter attivare questo scarico è
// necessario che  il periodo selezionato sia quello di chiusura." (OK only,
// no icon, the program's title) and the choice is "Annulla".
QString SceltaScarico(OpzioneScarico opzione);
