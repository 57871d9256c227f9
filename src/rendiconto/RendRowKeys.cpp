#include "rendiconto/RendRowKeys.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/ValueRules.h"

namespace rendiconto {

std::optional<Chiave> chiaveCriterio(const QStringList& numeri, std::initializer_list<QString> testi) {
    // A literal of plain digits (the usual one) is its own value, read
    // without the general rules.
    ricarica_scarico::ChiaveNumerica valori;
    for (const QString& letterale : numeri) {
        std::optional<double> n = valoreDiCifre(letterale);
        if (!n) n = kl::db::parseNumberText(letterale);
        if (!n) return std::nullopt;
        valori.push_back(ricarica_scarico::senzaSegnoDelloZero(*n));
    }
    return ricarica_scarico::chiaveConTesti(std::move(valori), testi);
}

std::unique_ptr<kl::Recordset> idCorsiMemorizzati() {
    return g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi"), kl::RecordsetType::Snapshot);
}

}  // namespace rendiconto
