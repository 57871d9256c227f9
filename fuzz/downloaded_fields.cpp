// Fields of the downloaded record lines (closing declaration, final-report
// files and the transmitted consuntivo's files, split by either reader)
// through the loaders' conversions: whole numbers, amounts with a
// point, dates, the text a numeric criterion is built from. Each conversion
// either raises its error or gives a value; the criterion text is a number
// and nothing else, since it goes into a search condition.

#include "FuzzSupport.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "maintenance/closing/ClosingFiles.h"
#include "platform/base/AppError.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"
#include "services/LoaderRun.h"

#include <cmath>
#include <functional>

namespace {

void provando(const std::function<void()>& conversione) {
    try {
        conversione();
    } catch (const kl::AppError&) {
    }
}

bool soloNumero(const QString& testo) {
    if (testo.isEmpty()) return false;
    for (const QChar c : testo)
        if (!c.isDigit() && c != u'-' && c != u'+' && c != u'.' && c != u'E' && c != u'e') return false;
    return true;
}

void converti(const QString& campo) {
    if (campo.isEmpty()) return;
    provando([&] {
        if (!soloNumero(caricamento::numeroCriterio(campo))) fuzz::invariantBroken("criterion not a number");
    });
    provando([&] { caricamento::numeroConPunto(campo); });
    provando([&] { caricamento::inLong(campo); });
    provando([&] { caricamento::inIntero(campo); });
    provando([&] { caricamento::inByte(campo); });
    for (const char* tipo : {"S", "I", "L", "DBL", "B", "D"})
        provando([&] { ConvertiValore(campo, QLatin1String(tipo)); });
    provando([&] {
        if (!DataScaricata(campo).isValid()) fuzz::invariantBroken("invalid date accepted");
    });
    provando([&] { InteroScaricato(campo); });
    provando([&] { NumeroComeLetto(campo); });
    provando([&] {
        const double lire = LireDaEuroScaricato(campo);
        if (std::isfinite(lire) && std::trunc(lire) != lire) fuzz::invariantBroken("lire not whole");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString riga = fuzz::textOf(data, size).trimmed();
    try {
        ScomponiRecord(riga);
        for (const QString& campo : g_CampiRecord) converti(campo);
    } catch (const kl::AppError&) {
    }
    AvanzamentoRendicontoMuto avanzamento;
    ContestoCaricamentoRend contesto(avanzamento);
    try {
        ScomponiRecordRendiconti(contesto, riga);
    } catch (const kl::AppError&) {
        return 0;
    }
    for (const QString& campo : contesto.CampiRecordRend) converti(campo);
    return 0;
}
