#include "core/BlankTrim.h"

#include <utility>

namespace {

// Where the text without its end blanks starts, and its length.
std::pair<qsizetype, qsizetype> senzaSpazi(QStringView testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo.at(inizio) == u' ') ++inizio;
    while (fine > inizio && testo.at(fine - 1) == u' ') --fine;
    return {inizio, fine - inizio};
}

}  // namespace

QString senzaSpaziAgliEstremi(const QString& testo) {
    const auto [inizio, lunghezza] = senzaSpazi(testo);
    // Most fields have no blank at either end: the text itself, as mid
    // gives it for the whole text (a null text stays null), without its call.
    if (lunghezza == testo.size()) return testo;
    return testo.mid(inizio, lunghezza);
}

QStringView senzaSpaziAgliEstremi(QStringView testo) {
    const auto [inizio, lunghezza] = senzaSpazi(testo);
    return testo.sliced(inizio, lunghezza);
}
