#pragma once

#include <QString>

namespace kl {
class Recordset;
}

// The line that names a course in the lists of the print checks: CR LF,
// ProgrAttivita trimmed, " - ", AnnoInizio, " - ", ProgrAccorp trimmed,
// " - ", DenCorso (Null columns as empty texts). The record must hold those
// four columns.
QString RigaCorso(const kl::Recordset& corso);

// The same lines for every row the query returns, in its order.
QString RigheCorsi(const QString& sql);
