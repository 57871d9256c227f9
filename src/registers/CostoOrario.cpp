#include "registers/CostoOrario.h"

#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

std::optional<double> NumeroDigitato(const QString& testo) {
    if (testo.trimmed().isEmpty() || !kl::IsNumeric(kl::Variant(testo))) return std::nullopt;
    return kl::CDbl(kl::Variant(testo));
}

QString CostoMostrato(const QString& cellaLire, const QString& cellaEuro, bool euro, const QString& vuoto) {
    const QString& cella = euro ? cellaEuro : cellaLire;
    const auto valore = NumeroDigitato(cella);
    if (!valore) return vuoto;
    return kl::Format(*valore, euro ? QStringLiteral("###,##0.00") : QStringLiteral("###,###,##0"));
}

CostoDueValute CostoConfermato(const QString& testo, double costo, bool euro) {
    if (euro) return {kl::Format(costo * kLireEuro, QStringLiteral("###,###,##0")), testo};
    return {testo, kl::Format(costo / kLireEuro, QStringLiteral("###,##0.00"))};
}
