#include "rendiconto/RendRowKeys.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/ValueRules.h"

#include <span>

namespace rendiconto {

namespace {

std::optional<Chiave> chiaveDelCriterio(std::span<const QString> numeri, std::initializer_list<QString> testi) {
    // Built in place and returned as it is, also when it is none (a key
    // holds its numbers and texts without an allocation, so moving it
    // would copy them one by one).
    std::optional<Chiave> chiave(std::in_place);
    for (const QString& letterale : numeri) {
        // A literal of plain digits (the usual one) is its own value, read
        // without the general rules.
        std::optional<double> n = valoreDiCifre(letterale);
        if (!n) n = kl::db::parseNumberText(letterale);
        if (!n) {
            chiave.reset();
            return chiave;
        }
        chiave->numeri.push_back(ricarica_scarico::senzaSegnoDelloZero(*n));
    }
    for (const QString& testo : testi) chiave->testi.push_back(ricarica_scarico::testoDellaChiave(testo));
    return chiave;
}

}  // namespace

std::optional<Chiave> chiaveCriterio(std::initializer_list<QString> numeri, std::initializer_list<QString> testi) {
    return chiaveDelCriterio(std::span<const QString>(numeri.begin(), numeri.size()), testi);
}

std::optional<Chiave> chiaveCriterio(const QStringList& numeri, std::initializer_list<QString> testi) {
    return chiaveDelCriterio(std::span<const QString>(numeri.constData(), size_t(numeri.size())), testi);
}

std::unique_ptr<kl::Recordset> idCorsiMemorizzati() {
    return g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi"), kl::RecordsetType::Snapshot);
}

}  // namespace rendiconto
