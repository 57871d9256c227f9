#include "core/LineViews.h"

#include "platform/base/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

// Cuts the text at its line ends; `prossimo(da, c)` is the position of the
// next c (CR or LF) at `da` or after, the text's length when there is none.
// The next CR and the next LF are each searched again only once passed.
template <typename Prossimo>
void taglia(QStringView tutto, Prossimo&& prossimo, std::vector<QStringView>& righe) {
    const qsizetype fine = tutto.size();
    qsizetype inizio = 0;
    qsizetype cr = prossimo(0, '\r');
    qsizetype lf = prossimo(0, '\n');
    while (inizio < fine) {
        if (cr < inizio) cr = prossimo(inizio, '\r');
        if (lf < inizio) lf = prossimo(inizio, '\n');
        const qsizetype stop = std::min(cr, lf);
        righe.push_back(tutto.sliced(inizio, stop - inizio));
        if (stop == fine) break;
        inizio = stop + (stop == cr && lf == stop + 1 ? 2 : 1);
    }
}

}  // namespace

VisteRighe::VisteRighe(QString testo) : testo_(std::move(testo)) {
    const QStringView tutto(testo_);
    taglia(
        tutto,
        [&](qsizetype da, char c) {
            const qsizetype trovato = tutto.indexOf(QLatin1Char(c), da);
            return trovato < 0 ? tutto.size() : trovato;
        },
        righe_);
}

VisteRighe::VisteRighe(QByteArrayView byte) : testo_(kl::windows1252::decode(byte)) {
    // One character per byte: a line end's position in the bytes is its
    // position in the text.
    const char* const inizio = byte.data();
    const qsizetype fine = byte.size();
    taglia(
        QStringView(testo_),
        [&](qsizetype da, char c) {
            // An empty file's bytes may have no storage at all (a null
            // pointer), which memchr must never be given.
            if (da >= fine) return fine;
            const void* trovato = std::memchr(inizio + da, c, size_t(fine - da));
            return trovato ? qsizetype(static_cast<const char*>(trovato) - inizio) : fine;
        },
        righe_);
}
