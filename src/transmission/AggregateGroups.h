#pragma once

#include <QString>

#include <functional>

namespace kl {
class Recordset;
}

// The sums of a final-report work table for the dossier's aggregate
// activities: for each reported activity of g_NumPratica of type `tipo`
// ("M" macro-courses, "P" plans), by IdAttivita, the groups of the rows of
// `tabella` whose `colonna` is that activity, by Cod_Gruppo_M, Cod_Spesa_M
// and IdProgetto, with the `somme` columns ("Sum(X) AS Y, ..."). `scrivi`
// gets the aggregate (IdAttivita, IdCorsoPrincipale) and the group.
// Errors reach the caller.
void PerGruppoDegliAggregati(
    const QString& tipo, const QString& tabella, const QString& colonna, const QString& somme,
    const std::function<void(const kl::Recordset& aggregato, const kl::Recordset& gruppo)>& scrivi);
