#include "calc/ApprovedAmountsRounding.h"

#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace rounding_detail {

// The rounded amount when it differs from the stored one; Null stays Null.
std::optional<double> importoDaArrotondare(const kl::Variant& valore, int decimali) {
    if (valore.isNull()) return std::nullopt;
    const double originale = kl::CDbl(valore);
    // Totals go through the one rounding of stored amounts.
    const double arrotondato = decimali == 2 ? arrotondaImporto(originale) : kl::roundHalfEven(originale, decimali);
    if (arrotondato == originale) return std::nullopt;
    return arrotondato;
}

}  // namespace rounding_detail

void TotaleSpeseApprovate() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    auto rs =
        db.openRecordset(QStringLiteral("SELECT Euro, TotEuro FROM Corsi_Spese_Approvate"), kl::RecordsetType::Dynaset);
    while (!rs->eof()) {
        const auto euro = rounding_detail::importoDaArrotondare(rs->field("Euro"), 5);
        const auto totale = rounding_detail::importoDaArrotondare(rs->field("TotEuro"), 2);
        if (euro || totale) {
            rs->edit();
            if (euro) rs->setField("Euro", kl::Variant::fromDouble(*euro));
            if (totale) rs->setField("TotEuro", kl::Variant::fromDouble(*totale));
            rs->update();
        }
        rs->moveNext();
    }
    rs->close();
    transazione.commit();
}
