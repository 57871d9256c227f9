#pragma once

#include <QString>

// The SQL condition that selects the rows of the working-context dossier by
// its key: GrupOpe, Operatore, AnnGest, CodDiret and NumPratica equal to
// g_GrupOpe, g_Operatore, g_AnnGest, g_CodDiret, g_NumPratica (texts quoted,
// numbers bare). With a table name the columns are qualified ("Corsi.").
QString condizionePraticaCorrente(const QString& tabella = QString());

// The same key without the directive: GrupOpe, Operatore, AnnGest and
// NumPratica (the key of Rendiconti, and the filter of the final-report
// file's records).
QString condizionePraticaOperatore(const QString& tabella = QString());
