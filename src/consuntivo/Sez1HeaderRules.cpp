#include "consuntivo/Sez1HeaderRules.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

#include <limits>

// serves: CompletaConZero
QString FormattaDueCifre(const QString& testo) { return testo.size() == 1 ? QStringLiteral("0") + testo : testo; }

QString AnnoConSecolo(const QString& testo) {
    if (testo.size() != 2) return testo;
    return (kl::Val(testo) > 80 ? QStringLiteral("19") : QStringLiteral("20")) + testo;
}

// serves: SommaCampiNonNulli
qint32 SommaAllievi(const kl::Variant& maschi, const kl::Variant& femmine) {
    if (maschi.isNull() || femmine.isNull()) return 0;
    return kl::CLng(maschi) + kl::CLng(femmine);
}

qint32 ValoreCasella(const QString& testo) {
    const kl::Variant valore(testo);
    return kl::IsNumeric(valore) ? kl::CLng(valore) : 0;
}

namespace {

// The sum, 6 (Overflow) beyond the limit.
qint64 sommaEntro(std::initializer_list<qint32> parti, qint64 limite) {
    qint64 somma = 0;
    for (const qint32 p : parti) somma += p;
    if (somma > limite || somma < -limite - 1) kl::raiseError(kl::err::Overflow);
    return somma;
}

}  // namespace

QString TotaleAllieviCaselle(const QString& maschi, const QString& femmine) {
    return QString::number(
        sommaEntro({ValoreCasella(maschi), ValoreCasella(femmine)}, std::numeric_limits<qint16>::max()));
}

QString TotaleOreParti(const QString& teoria, const QString& pratica, const QString& stage) {
    if (teoria.isEmpty() && pratica.isEmpty() && stage.isEmpty()) return QString();
    const qint64 somma = sommaEntro({ValoreCasella(teoria), ValoreCasella(pratica), ValoreCasella(stage)},
                                    std::numeric_limits<qint32>::max());
    return kl::Format(kl::Variant::fromLong(qint32(somma)), QStringLiteral("#,###,##0"));
}
