#include "rendiconto/unlock/UnlockMotivation.h"

QString PreparaMotivazione(const QString& motivazione) {
    QString testo = motivazione;
    testo.replace(u'+', QStringLiteral("piu''"));
    testo.replace(u'\r', u'+').replace(u'\n', u'+').replace(u' ', u'+');
    testo.replace(u'\'', QStringLiteral("''"));
    testo.replace(u'à', QStringLiteral("a''"))
        .replace(u'è', QStringLiteral("e''"))
        .replace(u'é', QStringLiteral("e''"))
        .replace(u'ì', QStringLiteral("i''"))
        .replace(u'ò', QStringLiteral("o''"))
        .replace(u'ù', QStringLiteral("u''"));
    while (testo.contains(QLatin1String("++"))) testo.replace(QStringLiteral("++"), QStringLiteral("+"));
    if (testo.endsWith(u'+')) testo.chop(1);
    if (testo.startsWith(u'+')) testo.remove(0, 1);
    testo.truncate(255);
    if (testo.startsWith(u'+')) testo.remove(0, 1);
    return testo;
}
