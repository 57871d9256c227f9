#pragma once

// The two stored queries of the macro-item totals of the client-company
// model, created at every start by the start-up's initialisation, before
// the upgrade creates the tables they read (the database layer allows it).
// Each looks for its query by exact name (letter case included), creates it
// when absent (an existing one keeps its text), looks again and returns
// true when the query exists. On an error it shows "Errore in
// Crea_QryMacrovociAttivita - " (or "...Aziende - ") with the error's
// number and description (OK button alone, no icon, the program's title)
// and returns false.

#include <QString>

bool Crea_QryMacrovociAttivita();
bool Crea_QryMacrovociAziende();

// The texts the steps write.
QString qryMacrovociAttivitaSql();
QString qryMacrovociAziendeSql();
