#pragma once

#include <QByteArray>
#include <QList>

// The control line with field `posizione` (from 1) of `campi` fields "1"
// replaced by `testo`, missing altogether when `testo` is null.
inline QByteArray rigaControllo(int campi, int posizione, const QByteArray& testo) {
    QList<QByteArray> parti;
    for (int k = 1; k <= campi; ++k) {
        if (k == posizione && testo.isNull()) break;
        parti << "#" + (k == posizione ? testo : QByteArray("1")) + "#";
    }
    return parti.join(',');
}

// The malformed forms of a control line's fields: a count's, and a name's
// (any text but one with a NUL or a line break).
struct FormeControllo {
    QList<QByteArray> conteggi;
    QList<QByteArray> nomi;
};
inline FormeControllo formeControllo() {
    const QByteArray nul = QByteArray("1") + '\0' + '2';
    return {{"", "abc", "-5", "1e3", "1.5", "1,5", "+5", "0x1", "5 x", "1234567890123456789", "2147483648",
             QByteArray(10000, '7'), nul, "\xff\xfe", QByteArray()},
            {nul}};
}
