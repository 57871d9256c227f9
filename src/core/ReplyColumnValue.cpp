#include "core/ReplyColumnValue.h"

#include "platform/db/DbConstants.h"

#include <limits>

namespace {

template <class T, class F>
CampoLetto<kl::Variant> convertito(const CampoLetto<T>& letto, F comeVariant) {
    if (!letto) return {std::nullopt, letto.motivo};
    return {comeVariant(*letto), QString()};
}

CampoLetto<kl::Variant> intero(const QString& testo, qint64 minimo, qint64 massimo, kl::Variant (*tipo)(qint64)) {
    return convertito(InteroDiRisposta(testo, minimo, massimo), tipo);
}

}  // namespace

CampoLetto<kl::Variant> ValorePerColonna(const QString& testo, int tipo, int dimensione) {
    switch (tipo) {
    case kl::dbType::Byte:
        return intero(testo, 0, kMassimoByte, [](qint64 v) { return kl::Variant::fromByte(quint8(v)); });
    case kl::dbType::Integer:
        return intero(testo, std::numeric_limits<qint16>::min(), kMassimoInteger,
                      [](qint64 v) { return kl::Variant::fromInteger(qint16(v)); });
    case kl::dbType::Long:
        return intero(testo, std::numeric_limits<qint32>::min(), kMassimoLong,
                      [](qint64 v) { return kl::Variant::fromLong(qint32(v)); });
    case kl::dbType::Text:
        return convertito(TestoDiRisposta(testo, dimensione > 0 ? dimensione : -1),
                          [](const QString& t) { return kl::Variant(t); });
    case kl::dbType::Memo: return convertito(TestoDiRisposta(testo), [](const QString& t) { return kl::Variant(t); });
    case kl::dbType::Date: return convertito(DataDiRisposta(testo), [](const QDate& d) { return kl::Variant(d); });
    case kl::dbType::Boolean: return convertito(SiNoDiRisposta(testo), [](bool b) { return kl::Variant(b); });
    case kl::dbType::Double:
        return convertito(DecimaleDiRisposta(testo, SeparatoreDecimale::PuntoOVirgola, SegnoImporto::AncheNegativo),
                          [](double d) { return kl::Variant::fromDouble(d); });
    case kl::dbType::Currency:
        return convertito(ImportoDiRisposta(testo, SegnoImporto::AncheNegativo),
                          [](const ImportoLetto& i) { return kl::Variant::fromCurrencyScaled(i.decimillesimi); });
    default: return {kl::Variant(testo), QString()};
    }
}
