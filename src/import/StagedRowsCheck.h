#pragma once

#include "import/ImportSession.h"

#include <QString>

// The checks of an import's staged rows and the transfer of the accepted
// ones (Ctrl_Dati_In_Appoggio), in four passes over the staging tables:
//  1. every staged expense row gets its error code (0 accepted), which its
//     activity values take too, and its amounts from the receipts database;
//  2. every staged activity value gets its own code; a value beyond the
//     approved ones rejects its whole period;
//  3. the accepted expense rows become the declared data of their period
//     (Spese_Sostenute, Spese_Sostenute_SEDEGIUST, the period's old values
//     and print records cleared, a closing row's section-1 mark emptied);
//  4. the accepted activity values are added to Val_Att_e_Ore.
// Rejected rows are appended to the log `fileLog` (the header first when it
// is new), the expense rows first. At the first rejected row of an import
// whose log did not exist yet the user is asked whether to go on; No stops
// and gives False. Every row is transferred whole or not at all (one
// transaction each, a savepoint inside the caller's transaction when there
// is one), the rows transferred before a stop or an error stay. The first
// pass holds the receipts connection from the first amount it asks to the
// pass's end.
//
// An error shows "Ctrl_Dati_In_Appoggio - number - description", CR LF,
// "Impossibile continuare l'operazione." (critical, title "DICHIARAZIONE DI
// SPESA"); in the "DEBUG" run mode the row is tried again on request
// ("Resume", bounded); otherwise, and once the retries end, the same text is
// appended to the log and the result is False. True when the four passes ran
// to their end. `percorsoFile` (the imported file) names the log's header.
bool Ctrl_Dati_In_Appoggio(Importazione& imp, const QString& percorsoFile, const QString& fileLog);
