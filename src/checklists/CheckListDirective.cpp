#include "checklists/CheckListDirective.h"

#include "core/Globals.h"

#include <QStringList>

bool DirettivaConListaCPR(int codDiret, const QString& annGest) {
    static const QStringList coppie{
        QStringLiteral("32-2007"), QStringLiteral("32-2010"), QStringLiteral("46-2010"), QStringLiteral("83-2011"),
        QStringLiteral("83-2012"), QStringLiteral("85-2012"), QStringLiteral("87-2012"), QStringLiteral("32-2013"),
        QStringLiteral("83-2013"), QStringLiteral("90-2015"), QStringLiteral("90-2016"),
    };
    return coppie.contains(QString::number(codDiret) + QLatin1Char('-') + annGest);
}

bool DirettivaConListaCPR() { return DirettivaConListaCPR(g_CodDiret, g_AnnGest); }
