#include "import/StagedKeys.h"

#include <QVarLengthArray>

#include <cmath>
#include <iterator>

namespace {

bool testoSemplice(const QString& testo) {
    if (testo.isEmpty()) return false;
    for (const QChar c : testo)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool numeroSemplice(double numero) {
    return std::isfinite(numero) && std::floor(numero) == numero && std::fabs(numero) <= 2147483647.0;
}

// The key is written into a buffer of the line and made a text once.
using Scrittura = QVarLengthArray<char16_t, 128>;

// The whole number's digits, as QString::number writes them.
void aggiungiIntero(Scrittura& chiave, qint64 numero) {
    char16_t cifre[24];
    qsizetype i = qsizetype(std::size(cifre));
    const bool negativo = numero < 0;
    quint64 resto = negativo ? 0 - quint64(numero) : quint64(numero);
    do {
        cifre[--i] = char16_t(u'0' + resto % 10);
        resto /= 10;
    } while (resto != 0);
    if (negativo) cifre[--i] = u'-';
    chiave.append(cifre + i, qsizetype(std::size(cifre)) - i);
}

}  // namespace

std::optional<QString> ChiaviInAppoggio::chiave(std::initializer_list<QString> testi,
                                                std::initializer_list<double> numeri) {
    Scrittura chiave;
    for (const QString& testo : testi) {
        if (!testoSemplice(testo)) return std::nullopt;
        chiave.append(reinterpret_cast<const char16_t*>(testo.constData()), testo.size());
        chiave.append(u'|');
    }
    for (const double numero : numeri) {
        if (!numeroSemplice(numero)) return std::nullopt;
        // -0 and 0 are one number.
        aggiungiIntero(chiave, qint64(numero));
        chiave.append(u'|');
    }
    return QString(reinterpret_cast<const QChar*>(chiave.constData()), chiave.size());
}

std::optional<bool> ChiaviInAppoggio::scritta(const std::optional<QString>& chiave) const {
    if (!chiave || incerte_) return std::nullopt;
    return scritte_.contains(*chiave);
}

void ChiaviInAppoggio::scrivi(const std::optional<QString>& chiave) {
    if (chiave)
        scritte_.insert(*chiave);
    else
        incerte_ = true;
}
