#include "core/SqlLiterals.h"

#include "core/TextProcedures.h"

#include <cmath>

QString sqlTesto(const QString& testo) { return QLatin1Char('\'') + RaddoppiaApiciTesto(testo) + QLatin1Char('\''); }

QString sqlNumero(double numero) {
    // A whole number below 10^15 is its digits: written without the general
    // conversion, which costs many times more (loaders write one per field).
    if (numero == std::trunc(numero) && std::fabs(numero) < 1e15 && !(numero == 0.0 && std::signbit(numero)))
        return QString::number(static_cast<qint64>(numero));
    return QString::number(numero, 'g', 15);
}

QString LetteraleData(const QDate& data) {
    if (!data.isValid()) return QStringLiteral("Null");
    return QLatin1Char('#') + data.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('#');
}
