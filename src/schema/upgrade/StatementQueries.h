#pragma once

#include <QString>

// The stored queries of the activity situation and of the section-1
// statements, run by the start-up's initialisation. Each creator looks for
// its query by exact name (letter case included), creates it with its text
// when missing (an existing one keeps whatever text it holds), looks again
// and returns true when it is there. On an error: "Errore in <creator> - <n>
// - <description>" (OK button alone, no icon, the program's title) and false.

// Every activity of Corsi with its state of progress (outer join on
// StatoAvanzamento), ordered by ProgrAttivita; fourteen columns, the twelfth
// being Rendicontato, CommittentiGestiti or CommittentiGestitiRicon.
bool Crea_QuerySituazioneCorsiRicon();
bool Crea_QuerySituazioneCorsi_Committenti();
bool Crea_QuerySituazioneCorsiRicon_Committenti();

// The statement by macro-item of one table, with its activity and the cost
// centres, ordered by ProgrAttivita.
bool Crea_QryRendConsuntivoAttivita();
bool Crea_QryRendConsuntivoAttivita_Provvi();
bool Crea_QryRendRiconosciutoAttivita();
bool Crea_QryRendRiconosciutoAttivita_Provvi();
bool Crea_QryRendConsuntivoAzienda();
bool Crea_QryRendConsuntivoAzienda_Provvi();
bool Crea_QryRendRiconosciutoAzienda();
bool Crea_QryRendRiconosciutoAzienda_Provvi();

// The texts the creators write, by query name (empty for another name).
QString statementQuerySql(const QString& queryName);
