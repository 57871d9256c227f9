#pragma once

#include "import/ImportSession.h"

#include <QString>

// The staging of an external declaration file's rows: every B line becomes
// a row of Spese_Sostenute_CARICAEST and every C line a row of
// Val_Att_e_Ore_CARICAEST, for the row checks that follow.

// Empties both staging tables, then reads the file at `percorsoFile` once
// more and stages its lines 3 to imp.NumeroRigheFile - 1. A line is refused,
// with its entry appended to the log `fileLog` (the header first when the
// log is new), when its record type is not B or C, a field fails its type
// or (field 9 of B) the currency rule of imp.ValutaImport, or a staged row
// already has its key (fields 2 to 7, 2 to 9 for C: "RISULTA DUPLICATA").
// At the first refused line it asks whether to go on ("Verifica dati di
// importazione"); No stops and gives False. Any error (a value the table
// refuses, a 52nd field, an unreadable file) shows "Carica_Dati_In_Appoggio -
// number - description" with "Impossibile continuare l'operazione."
// (critical, title "DICHIARAZIONE DI SPESA"), appends the same to the log
// and gives False. True when the file was read to its end. Whatever the end,
// the rows staged before it stay staged and a refused line leaves none.
bool Carica_Dati_In_Appoggio(Importazione& imp, const QString& percorsoFile, const QString& fileLog);
// The same on the file's lines as the whole-file checks read them
// (MotivoRifiutoFile), so that the file is not read again; `percorsoFile`
// names the log's header.
bool Carica_Dati_In_Appoggio(Importazione& imp, const QStringList& righe, const QString& percorsoFile,
                             const QString& fileLog);
