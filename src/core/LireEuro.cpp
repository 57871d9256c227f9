#include "core/LireEuro.h"

#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"

bool ValutaInLire(const QString& valuta) { return valuta.isEmpty() || valuta == QLatin1String("*L"); }

double ValoreImportoScaricato(const QString& testo) {
    if (const std::optional<double> cifre = valoreDiCifre(testo)) return *cifre;
    if (testo.trimmed().isEmpty()) kl::raiseError(kl::err::TypeMismatch, QStringLiteral("AggSpese"));
    // The program reads numbers in its Italian form: a comma is the decimal
    // separator, points group digits.
    const QString italiano = testo.contains(QChar(',')) ? testo : PuntoInVirgola(kl::Variant(testo));
    return kl::CDbl(kl::Variant(italiano));
}

ImportoLireEuro ConvertiImportoScaricato(const QString& testo, const QString& valuta) {
    const double valore = ValoreImportoScaricato(testo);
    if (ValutaInLire(valuta)) return {valore, valore / kLirePerEuro};
    return {kl::roundHalfEven(valore * kLirePerEuro, 0), valore};
}
