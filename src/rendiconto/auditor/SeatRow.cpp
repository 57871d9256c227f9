#include "rendiconto/auditor/SeatRow.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace {
constexpr int kNessunRecordCorrente = 3021;
}

std::unique_ptr<kl::Recordset> RigaRendicontiPratica() {
    auto rs = snapshotAperto(g_dbKL5500,
                             QStringLiteral("SELECT * FROM Rendiconti WHERE NumPratica = ") + sqlTesto(g_NumPratica));
    if (rs->eof())
        throw kl::AppError(kNessunRecordCorrente, QStringLiteral("Per la pratica ") + g_NumPratica +
                                                      QStringLiteral(" non sono presenti i dati del rendiconto."));
    return rs;
}

ColonneSede::ColonneSede(const kl::Recordset& riga) : riga_(riga) {
    const kl::Variant coincide = riga.field(QStringLiteral("AmmCoincide"));
    sede_ = !coincide.isNull() && kl::CBool(coincide);
}

QString ColonneSede::testo(const char* seSede, const char* altrimenti) const {
    return ValoreInStringa(riga_.field(QString::fromLatin1(nome(seSede, altrimenti))));
}
