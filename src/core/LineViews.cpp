#include "core/LineViews.h"

#include <algorithm>

VisteRighe::VisteRighe(QString testo) : testo_(std::move(testo)) {
    const QStringView tutto(testo_);
    const qsizetype fine = tutto.size();
    // The next CR and the next LF, each searched again only once passed.
    const auto prossimo = [&](qsizetype da, char16_t c) {
        const qsizetype trovato = tutto.indexOf(QChar(c), da);
        return trovato < 0 ? fine : trovato;
    };
    qsizetype inizio = 0;
    qsizetype cr = prossimo(0, u'\r');
    qsizetype lf = prossimo(0, u'\n');
    while (inizio < fine) {
        if (cr < inizio) cr = prossimo(inizio, u'\r');
        if (lf < inizio) lf = prossimo(inizio, u'\n');
        const qsizetype stop = std::min(cr, lf);
        righe_.push_back(tutto.sliced(inizio, stop - inizio));
        if (stop == fine) break;
        inizio = stop + (stop == cr && lf == stop + 1 ? 2 : 1);
    }
}
