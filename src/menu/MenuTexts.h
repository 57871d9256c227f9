#pragma once

#include <QString>

// The main menu's caption: "DICHIARAZIONE DI SPESA e RENDICONTO   -   " and
// g_Versione, then " modalità " and g_ModoEsecuzione when a run mode is
// set, then "   -   (KL5500)".
QString TitoloMenu();

// The note shown after a program upgrade. With dossiers to download again:
// "Aggiornamento dell'applicativo alla <g_Versione>." followed by the three
// lines of the note; otherwise "... completato con successo." and the same
// lines.
QString NotaAggiornamento(bool riscaricoNecessario);
