#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of a file as reading it line by line gives them: a line ends
// at CR or at CR LF; a lone LF stays inside its line. An end at the very
// end of the file adds no empty line. For the file's bytes or its text.
template <typename Testo>
QList<Testo> righeDelFile(const Testo& contenuto) {
    QList<Testo> righe;
    qsizetype inizio = 0;
    while (inizio < contenuto.size()) {
        const qsizetype cr = contenuto.indexOf('\r', inizio);
        if (cr < 0) {
            righe.append(contenuto.mid(inizio));
            break;
        }
        righe.append(contenuto.mid(inizio, cr - inizio));
        inizio = cr + 1;
        if (inizio < contenuto.size() && contenuto.at(inizio) == '\n') ++inizio;
    }
    return righe;
}
