#include "core/Sez2TextLines.h"

QString ProssimaRigaSez2(QString& resto) {
    QString riga = resto.left(kColonneSez2);
    qsizetype scartati = 0;
    if (const qsizetype aCapo = riga.indexOf(u'\r'); aCapo >= 0) {
        riga.truncate(aCapo);
        scartati = 2;
    } else if (riga.size() == kColonneSez2 && riga.contains(u' ')) {
        riga.truncate(riga.lastIndexOf(u' ') + 1);
    }
    // mid() past the end gives the empty text: a final lone carriage return
    // ends the text.
    resto = resto.mid(riga.size() + scartati);
    return riga;
}
