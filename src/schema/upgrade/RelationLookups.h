#pragma once

#include <QString>

// Look-ups of the structure upgrade on g_dbKL5500. Names are compared
// exactly, letter case included.

// True when a relation of that name exists. On an error: "Errore in
// EsisteRelazione - <n> - <description>" (title "KL5500", error icon), False.
bool EsisteRelazione(const QString& nomeRelazione);

// True when a stored query of that name exists. On an error: "Errore in
// EsisteQuery - <n> - <description>" (title "KL5500", error icon), False.
bool EsisteQuery(const QString& nomeQuery);

// The name of the first relation, in collection order, whose primary table is
// `ext_Table` and whose foreign table is `ext_ForeignTable`; an empty text
// when there is none. Errors reach the caller.
QString LeggiNomeRelazione(const QString& ext_Table, const QString& ext_ForeignTable);
