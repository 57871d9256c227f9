#include "core/BlankTrim.h"

QString senzaSpaziAgliEstremi(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == ' ') ++inizio;
    while (fine > inizio && testo.at(fine - 1) == ' ') --fine;
    return testo.mid(inizio, fine - inizio);
}
