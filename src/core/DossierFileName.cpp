#include "core/DossierFileName.h"

QString SostituisciBarre(const QString& testo) {
    QString risultato;
    risultato.reserve(testo.size());
    for (const QChar c : testo) risultato.append(c == u'/' || c == u'\\' ? QChar(u'-') : c);
    return risultato;
}
