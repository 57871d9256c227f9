#include "import/FieldValues.h"

#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"

#include <cmath>
#include <limits>

std::optional<double> NumeroDelFile(QStringView testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ') ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ') --fine;
    const QStringView numero = testo.sliced(inizio, fine - inizio);
    qsizetype i = 0;
    if (i < numero.size() && (numero[i] == u'+' || numero[i] == u'-')) ++i;
    bool cifre = false;
    bool punto = false;
    for (; i < numero.size(); ++i) {
        const QChar c = numero[i];
        if (c >= u'0' && c <= u'9') {
            cifre = true;
        } else if (c == u'.' && !punto) {
            punto = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre) return std::nullopt;
    // A whole number of up to 15 digits (most fields) is exact when summed
    // digit by digit.
    if (!punto && numero.size() <= 15) {
        qsizetype j = 0;
        const bool negativo = numero[0] == u'-';
        if (numero[0] == u'+' || negativo) ++j;
        qint64 intero = 0;
        for (; j < numero.size(); ++j) intero = intero * 10 + (numero[j].unicode() - u'0');
        return negativo ? -double(intero) : double(intero);
    }
    // A decimal of up to 15 digits, with a digit before its point or none
    // (".5") and at least one after it, unsigned or "-": its digits as a
    // whole number and the power of ten of its decimals are both exact in a
    // double, so their quotient is the double nearest to the decimal, as the
    // C reading gives it.
    const qsizetype posto = numero.indexOf(u'.');
    if (posto >= 0 && posto < numero.size() - 1 && numero[0] != u'+' &&
        (posto == 0 || (numero[posto - 1] >= u'0' && numero[posto - 1] <= u'9'))) {
        const bool negativo = numero[0] == u'-';
        const qsizetype cifre = numero.size() - 1 - (negativo ? 1 : 0);
        if (cifre <= 15) {
            static constexpr double kPotenze[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            qint64 intero = 0;
            for (qsizetype j = negativo ? 1 : 0; j < numero.size(); ++j)
                if (j != posto) intero = intero * 10 + (numero[j].unicode() - u'0');
            const double valore = double(intero) / kPotenze[numero.size() - 1 - posto];
            return negativo ? -valore : valore;
        }
    }
    // Only ASCII digits, a sign and one point are left: the C reading of
    // QString gives exactly that number.
    bool ok = false;
    const double valore = numero.toString().toDouble(&ok);
    if (!ok || !std::isfinite(valore)) return std::nullopt;
    return valore;
}

namespace {

bool testoSenzaSeparatori(const QString& testo) { return !testo.contains(u',') && !testo.contains(u'.'); }

}  // namespace

namespace {

// The number a type word wants: none for a word of no number, a whole
// number or any, up to a maximum.
struct TipoNumerico {
    bool numero = false;
    bool intero = false;
    double massimo = std::numeric_limits<double>::infinity();
};

// The words are told apart by their length first, since the staging asks
// it of every field of every line.
// Whether the word of the type, of the length of `atteso`, is `atteso`
// (compared in place).
template <size_t N>
bool parola(QStringView tipo, const char16_t (&atteso)[N]) {
    for (size_t i = 0; i + 1 < N; ++i)
        if (tipo[qsizetype(i)] != atteso[i]) return false;
    return true;
}

TipoNumerico tipoNumerico(QStringView tipo) {
    switch (tipo.size()) {
    case 4:
        if (parola(tipo, u"long")) return {true, true};
        if (parola(tipo, u"byte")) return {true, true, 255};
        return {};
    case 6: return {parola(tipo, u"single") || parola(tipo, u"double"), false};
    case 7: return parola(tipo, u"integer") ? TipoNumerico{true, true, 32767} : TipoNumerico{};
    default: return {};
    }
}

// Whether the number read suits the type; `testo` is the text it was read
// from, when it was read from one (a whole number is written without "," or
// ".").
bool numeroDelTipo(std::optional<double> numero, const TipoNumerico& numerico, QStringView testo = {}) {
    if (!numero || *numero < 0) return false;
    if (numerico.intero) {
        if (testo.contains(u',') || testo.contains(u'.')) return false;
        if (std::floor(*numero) != *numero) return false;
    }
    return !(*numero > numerico.massimo);
}

// Whether the text is a whole number of 0 or more up to the maximum, as
// NumeroDelFile reads it and numeroDelTipo tests it, in one pass: blanks
// around it, an optional sign, digits only (a "-" only before a zero).
bool interoDelTipo(QStringView testo, double massimo) {
    qsizetype i = 0;
    qsizetype fine = testo.size();
    while (i < fine && testo[i] == u' ') ++i;
    while (fine > i && testo[fine - 1] == u' ') --fine;
    bool negativo = false;
    if (i < fine && (testo[i] == u'+' || testo[i] == u'-')) {
        negativo = testo[i] == u'-';
        ++i;
    }
    if (i == fine) return false;
    // Past the maximum the value only grows: its rounding does not matter.
    double valore = 0;
    for (; i < fine; ++i) {
        const char16_t c = testo[i].unicode();
        if (c < u'0' || c > u'9') return false;
        valore = valore * 10 + (c - u'0');
    }
    if (negativo && valore != 0) return false;
    return !(valore > massimo);
}

}  // namespace

bool VerificaTipoTesto(QStringView testo, QStringView tipo) {
    const TipoNumerico numerico = tipoNumerico(tipo);
    if (!numerico.numero) return true;
    if (numerico.intero) return interoDelTipo(testo, numerico.massimo);
    return numeroDelTipo(NumeroDelFile(testo), numerico, testo);
}

bool VerificaTipoValore(const kl::Variant& valore, QStringView tipo) {
    if (valore.isNull()) return false;
    if (valore.isString()) return VerificaTipoTesto(valore.stringValue(), tipo);
    const TipoNumerico numerico = tipoNumerico(tipo);
    if (!numerico.numero) return true;
    return numeroDelTipo(valore.isNumber() ? std::optional<double>(valore.numberValue()) : std::nullopt, numerico);
}

bool VerificaImportoValuta(const QString& valore, const QString& valuta) {
    if (valuta == u"LIRE") {
        if (!testoSenzaSeparatori(valore)) return false;
        const std::optional<double> numero = NumeroDelFile(valore);
        return numero && std::floor(*numero) == *numero;
    }
    if (valore.contains(u',') || !valore.contains(u'.')) return false;
    if (valore.count(u'.') >= 2) return false;
    const qsizetype n = valore.size();
    if (n < 3 || valore[n - 3] != u'.') return false;
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return cifra(valore[n - 2]) && cifra(valore[n - 1]);
}

ImportoImportato ImportoDelFile(const QString& valore, const QString& valuta) {
    const double numero = NumeroDelFile(valore).value_or(0);
    if (valuta == u"LIRE") return {numero, numero / kLirePerEuro};
    return {kl::roundHalfEven(numero * kLirePerEuro), numero};
}
