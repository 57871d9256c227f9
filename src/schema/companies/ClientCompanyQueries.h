#pragma once

// Upgrade steps of the stored queries over the client-company tables, on
// g_dbKL5500. Each traps its own errors: it shows "Errore in <name> - "
// with the error's number and description (OK button alone, no icon, the
// program's title), sets its output to false and returns, so the start goes
// on. Stored-query names are compared exactly, letter case included.

#include <QString>

// The client companies of each activity, one row per distinct identity and
// name. Created when missing (an existing one keeps its text); `ok` is true
// when the query exists at the end.
void Crea_QryCommittentiCorsi(bool& ok);

// The work rows of the declaration figures with their company's approved
// row. Created in its first form when missing; `ok` true when created or
// already present.
void Crea_QryAziendeCorsiDichiarazioni_Provvi(bool& ok);

// Sets the text of QryAziendeCorsiDichiarazioni_Provvi to its current form at
// every start, whatever it holds; `ok` true when done. The message begins
// "Errore in Correggi_QryAziendeCorsiDichiarazioni_Provvi - " (among others
// when the query does not exist: 3265).
void Correggi_QryAziendeCorsiDichiarazioni_Provvi(bool& ok);

// The texts the steps write.
QString qryCommittentiCorsiSql();
QString qryAziendeCorsiDichiarazioniProvviFirstSql();
QString qryAziendeCorsiDichiarazioniProvviSql();
