#pragma once

#include <QString>

// The dossiers of the whole database that must be downloaded again after an
// upgrade, told at the menu's first activation.
struct PraticheDaRiscaricare {
    bool necessario = false;  // some dossier is listed
    QString elenco;           // the message: heading, then one line per dossier
};

// First list: courses on a "P" layout directive (Decentrato 'P'), final
// report not transmitted (RendicontoTrasmesso false; Null is not false),
// OreTeoria, OrePratica and OreStage all Null. Second list: final report not
// transmitted and Prov_Pratica the empty text (Null does not match). Each a
// distinct (NumPratica, CodDiret, AnnGest, Descrizione) per row, in that
// order; a dossier in both lists is listed twice. The heading names
// g_Versione. Database errors reach the caller.
PraticheDaRiscaricare LeggiPraticheDaRiscaricare();
