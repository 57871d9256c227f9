#include "rendiconto/review/ReviewTotals.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace review_totals {

// One aggregate of QryRiepilogo; nothing when the sum is empty.
std::optional<double> somma(const QString& colonna, const QString& condizione) {
    const auto rs = snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Sum(") + colonna +
                                                   QStringLiteral(") AS Totale FROM QryRiepilogo WHERE ") + condizione);
    const kl::Variant totale = rs->field(0);
    rs->close();
    if (totale.isNull()) return std::nullopt;
    return kl::CDbl(totale);
}

double riconosciuto(const QString& ambito) {
    const QString colonna = QStringLiteral("RiconosciutoQuotaParte");
    double totale = somma(colonna, ambito + QStringLiteral(" AND TipoGiustif <> 4")).value_or(0);
    totale -= somma(colonna, ambito + QStringLiteral(" AND TipoGiustif = 4")).value_or(0);
    totale += somma(colonna, ambito + QStringLiteral(" AND ProgrGiustificativo = '000000'")).value_or(0);
    return totale;
}

}  // namespace review_totals

QString TotaleQuoteParteAttivita(qint32 IdAttivita) {
    const QString attivita = QStringLiteral("IdAttivita = ") + QString::number(IdAttivita);
    double totale = review_totals::somma(QStringLiteral("QuotaParte"),
                                         attivita + QStringLiteral(" AND (TipoGiustif <> 4 OR TipoGiustif IS NULL)"))
                        .value_or(0);
    totale -= review_totals::somma(QStringLiteral("QuotaParte"), attivita + QStringLiteral(" AND TipoGiustif = 4"))
                  .value_or(0);
    return kl::CStr(totale);
}

TotaliRiconosciuti LeggiTotaliRiconosciuti(qint32 IdAttivita, const QString& NumPratica) {
    // The sums do not depend on one another: each total is read whole.
    return {review_totals::riconosciuto(QStringLiteral("IdAttivita = ") + QString::number(IdAttivita)),
            review_totals::riconosciuto(QStringLiteral("NumPratica = ") + sqlTesto(NumPratica))};
}
