#include "core/SqlLiterals.h"

QString sqlTesto(const QString& testo) {
    QString doppio = testo;
    doppio.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doppio + QLatin1Char('\'');
}

QString sqlNumero(double numero) {
    return QString::number(numero, 'g', 15);
}
