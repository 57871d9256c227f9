#include "core/DossierKey.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"

QString condizionePraticaOperatore(const QString& tabella) {
    const QString t = tabella.isEmpty() ? QString() : tabella + QLatin1Char('.');
    return t + QStringLiteral("GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND ") + t +
           QStringLiteral("Operatore = ") + QString::number(g_Operatore) + QStringLiteral(" AND ") + t +
           QStringLiteral("AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND ") + t +
           QStringLiteral("NumPratica = ") + sqlTesto(g_NumPratica);
}

QString condizionePraticaCorrente(const QString& tabella) {
    const QString t = tabella.isEmpty() ? QString() : tabella + QLatin1Char('.');
    return condizionePraticaOperatore(tabella) + QStringLiteral(" AND ") + t + QStringLiteral("CodDiret = ") +
           QString::number(g_CodDiret);
}
