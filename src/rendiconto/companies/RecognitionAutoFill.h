#pragma once

#include <QtGlobal>

// The automatic compilation of the client-company window's riconosciuto
// work copies; nothing reaches the final tables until the window saves.
// Database errors reach the caller.

// Every row of the activity's RiconosciutiAttivita_Provvi takes the
// section-1 recognised amount of macro-group 11 (the first Riconosciuti
// row of the activity with Cod_Gruppo_M 11, whatever its Cod_Spesa_M), in
// one transaction. False, with nothing changed, when section 1 has no such
// row.
bool CompilaRiconosciutoAttivitaDaSez1(qint32 IdAttivita);
