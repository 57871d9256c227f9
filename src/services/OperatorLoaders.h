#pragma once

#include <QString>

class FinestraCaricamento;

// The loaders of the operator (kl_oper.txt into Operatore) and of its
// components (kl_compo.txt into Componenti). Each takes the file's full path
// and the table's name and returns true when at least one record was loaded.
// A row is found by its key (GrupOpe, Operatore[, Componente]) and updated,
// or added; neither deletes. Each runs in one transaction: on false the
// table is as it was and ErroreCaricamento says why (the loader's name,
// " - ", then the error number and description, the empty-file text or, for
// AggOperatore, the refusal of an operator other than the one the database
// already holds).
bool AggOperatore(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
bool AggComponenti(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
