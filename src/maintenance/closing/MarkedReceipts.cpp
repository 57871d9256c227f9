#include "maintenance/closing/MarkedReceipts.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/ValueRules.h"

#include <utility>

namespace carico_ricevute {

QString chiaveTesto(const kl::Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("\u0001") : piegaCentrale(kl::CStr(v));
}

QString piegaCentrale(const QString& testo) { return kl::db::textKey(testo); }

std::shared_ptr<const GiustificativiMarcati> marcatiDelCaricamento(MarcatiPassati* passati) {
    if (passati && passati->letti) return std::exchange(passati->letti, nullptr);
    return std::make_shared<const GiustificativiMarcati>();
}

[[noreturn]] void ricevutaNonCaricata(const QString& centrale, const QString& quota, const QString& procedura) {
    throw kl::AppError(kl::dberr::NoCurrentRecord,
                       QStringLiteral("Giustificativo ") + centrale + QStringLiteral(" della ") + quota +
                           QStringLiteral(" non caricato"),
                       procedura);
}

}  // namespace carico_ricevute

GiustificativiMarcati::GiustificativiMarcati() {
    auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ProgrGiustificativo_UT, ProgrGiustificativo, "
                                                        "AnnualitaCIF FROM ElencoGiustif WHERE ") +
                                             kMarcati);
    for (; !rs->eof(); rs->moveNext()) {
        const QString chiave = carico_ricevute::chiaveTesto(rs->field(0));
        if (!marcati_.contains(chiave)) marcati_.insert(chiave, {kl::CStr(rs->field(1)), kl::CStr(rs->field(2))});
    }
}

carico_ricevute::GiustificativoMarcato GiustificativiMarcati::di(const QString& centrale) const {
    // Of ASCII text, case folding turns A-Z into a-z and leaves the rest.
    const qsizetype n = centrale.size();
    const char16_t* c = reinterpret_cast<const char16_t*>(centrale.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        if (c[i] >= 0x80) return marcati_.value(centrale.toCaseFolded());
    }
    piegato_.resize(n);
    char16_t* out = reinterpret_cast<char16_t*>(piegato_.data());
    for (qsizetype i = 0; i < n; ++i) out[i] = c[i] >= u'A' && c[i] <= u'Z' ? char16_t(c[i] + 32) : c[i];
    return marcati_.value(piegato_);
}
