#pragma once

#include <QStringList>

// One line of a downloaded list file: each field between "#", separated by
// ",".
inline QString rigaScaricata(const QStringList& campi) {
    QStringList chiusi;
    for (const QString& c : campi) chiusi << "#" + c + "#";
    return chiusi.join(',');
}
