// The item file of an operation's check list: each line read as an item.
// What is read keeps to the readers' rules: codes and ids whole numbers
// never negative within their columns, the creation date a real one of
// years 100-9999, texts within their columns (the required ones never
// empty) and without a NUL or a line break.

#include "FuzzSupport.h"

#include "checklists/CheckItems.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

namespace {

bool testoValido(const QString& testo, qsizetype massimo, bool richiesto) {
    if (richiesto && testo.isEmpty()) return false;
    if (massimo >= 0 && testo.size() > massimo) return false;
    for (const QChar c : testo)
        if (c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n')) return false;
    return true;
}

void controlla(const VoceCheckList& v) {
    if (v.codItem < 0) fuzz::invariantBroken("a negative item code was read");
    if (!v.dataCreazione.isValid() || v.dataCreazione.year() < 100 || v.dataCreazione.year() > 9999)
        fuzz::invariantBroken("a creation date outside the years 100-9999 was read");
    if (!testoValido(v.codTipoCheckList, 3, true) || !testoValido(v.descControllo, -1, true) ||
        !testoValido(v.codIndice, 2, true) || !testoValido(v.descIndice, 100, false) ||
        !testoValido(v.codIndicatore, 4, true) || !testoValido(v.descIndicatore, 100, false) ||
        !testoValido(v.flagBloccante, 1, true) || !testoValido(v.flagLuogoControllo, 1, true))
        fuzz::invariantBroken("a text its column cannot hold was read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& riga : kl::textfile::splitLines(fuzz::textOf(data, size))) {
        try {
            controlla(LeggiVoceCheckList(riga));
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
