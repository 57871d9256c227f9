#pragma once

#include "platform/base/Variant.h"

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Text conversions of values read from files and fields.

// The first "." among all characters of the value's text form but the last
// becomes "," (a number written with a point, as record lines carry it, in
// the Italian form); a point in the last position stays.
QString PuntoInVirgola(const kl::Variant& valore);

// The value's text form; Null gives "".
QString VarianteInStringa(const kl::Variant& valore);

// The same, under the name the final-report checks use: "" for Null, else
// the value's text form (0 gives "0").
QString ValoreInStringa(const kl::Variant& valore);

// The management year of a two-year label such as "2003/2004": the four
// characters from the sixth on (fewer when the text is shorter).
QString EstraiAnnoPratica(const QString& etichetta);

// The first `da` among all characters of the text but the last replaced by
// `a`; the text unchanged when there is none.
QString sostituisciPrimoTranneUltimo(const QString& testo, QChar da, QChar a);

// The value of a field written as plain digits: one to nine ASCII digits and
// nothing else. Every reading of a number gives such a text the same value
// (CDbl in the Italian form, the database's field conversions, a criterion's
// literal), so a loader may take it without them; none for any other text,
// which keeps its reading's own rules and errors.
inline std::optional<double> valoreDiCifre(QStringView testo) {
    const qsizetype n = testo.size();
    if (n == 0 || n > 9) return std::nullopt;
    const char16_t* const cifre = testo.utf16();
    qint32 valore = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned cifra = unsigned(cifre[i]) - unsigned(u'0');
        if (cifra > 9) return std::nullopt;
        valore = valore * 10 + qint32(cifra);
    }
    return double(valore);
}
