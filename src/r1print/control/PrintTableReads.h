#pragma once

#include <QString>

namespace kl {
class Database;
}

// Reads that the print tables share.

// The dossier's activities included in the final report (Corsi.Rendicontato
// "S") as an SQL list, "( 1001, 1002 )"; kElencoSqlVuoto when there is none.
QString ElencoAttivitaRendicontate(const QString& numPratica);

// The first column of the first row of a select as a number: 0 when it is
// Null or there is no row.
double SommaSql(kl::Database& db, const QString& sql);
