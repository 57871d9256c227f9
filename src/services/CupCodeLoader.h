#pragma once

#include <QString>

class FinestraCaricamento;

// The project-code loader: kl_CodiceCUP.txt (field 1 IdAttivita, field 4
// the code) into Corsi.CodiceCUP of the activities the table holds; others
// are skipped. True when the whole file was read, an empty one included.
// All the codes or none: the load is one transaction, so on false no code
// has changed and ErroreCaricamento says why ("AggCodiceCUP - " + number +
// " - " + description; a missing file, a field 1 that is not a number, a
// code the column cannot take). In the "DEBUG" run mode a failure offers
// "RESUME" (bounded).
bool AggCodiceCUP(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
