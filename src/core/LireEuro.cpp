#include "core/LireEuro.h"

#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/ExactDecimal.h"
#include "platform/base/VbConvert.h"

#include <charconv>
#include <optional>

namespace {

// The value of an amount written "digits.digits", with a leading minus or
// not and nothing else (no blank, comma or second point), read without the
// Italian reading: that reading turns the point into the decimal comma and
// gives the decimal text's nearest double, which is what `from_chars` gives
// for the same characters. Any other text is left to it (none).
std::optional<double> valoreConPunto(const QString& testo) {
    constexpr qsizetype kMassimo = 40;
    const qsizetype n = testo.size();
    if (n < 3 || n > kMassimo) return std::nullopt;
    char ascii[kMassimo];
    qsizetype i = 0;
    if (testo[0] == u'-') {
        ascii[0] = '-';
        i = 1;
    }
    const qsizetype inizio = i;
    qsizetype punto = -1;
    // The digits' value as a whole number, while it has at most 19 of them.
    quint64 cifre = 0;
    for (; i < n; ++i) {
        const char16_t c = testo[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii[i] = char(c);
            cifre = cifre * 10 + quint64(c - u'0');
        } else if (c == u'.' && punto < 0 && i > inizio) {
            ascii[i] = '.';
            punto = i;
        } else {
            return std::nullopt;
        }
    }
    if (punto < 0 || punto == n - 1) return std::nullopt;
    // The commonest amounts are valued from their digits, as from_chars
    // would value them (the whole of at most 19 digits cannot overflow).
    const qsizetype numeroCifre = n - inizio - 1;
    if (numeroCifre <= 19) {
        if (const std::optional<double> quoziente = kl::exactDecimal(cifre, int(n - punto - 1)))
            return inizio == 1 ? -*quoziente : *quoziente;
    }
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(ascii, ascii + n, valore);
    if (errore != std::errc() || fine != ascii + n) return std::nullopt;
    return valore;
}

}  // namespace

// Compared letter by letter, as == compares: asked for every amount.
bool ValutaInLire(const QString& valuta) {
    return valuta.isEmpty() || (valuta.size() == 2 && valuta[0] == u'*' && valuta[1] == u'L');
}

double ValoreImportoScaricato(const QString& testo) {
    if (const std::optional<double> cifre = valoreDiCifre(testo)) return *cifre;
    if (const std::optional<double> decimale = valoreConPunto(testo)) return *decimale;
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
