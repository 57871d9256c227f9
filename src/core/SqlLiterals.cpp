#include "core/SqlLiterals.h"

#include "core/TextProcedures.h"

QString sqlTesto(const QString& testo) { return QLatin1Char('\'') + RaddoppiaApiciTesto(testo) + QLatin1Char('\''); }

QString sqlNumero(double numero) { return QString::number(numero, 'g', 15); }
