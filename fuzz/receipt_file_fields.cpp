// The scans the receipts loaders take a sound field by, against the
// readers they stand in for: a text a scan takes is taken by its reader
// too, as the same value (a whole number within the range given); a text
// a scan leaves goes to the reader, so that a scan may leave more than the
// reader refuses, never take more.

#include "FuzzSupport.h"

#include "core/ReplyFields.h"
#include "maintenance/closing/ReceiptFileFields.h"

namespace forma = carico_ricevute::forma_comune;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data_, size_t size) {
    const QString t = fuzz::textOf(data_, size);
    for (const qint64 massimo : {qint64(0), qint64(9), kMassimoByte, kMassimoInteger, kMassimoLong}) {
        if (!forma::intero(t, massimo)) continue;
        const CampoLetto<qint64> letto = ConteggioDiRisposta(t, massimo);
        if (!letto) fuzz::invariantBroken("whole number taken by the scan, refused by its reader");
        if (*letto < 0 || *letto > massimo) fuzz::invariantBroken("whole number out of range");
    }
    if (forma::importo(t) && !ImportoDiRisposta(t, SegnoImporto::SoloPositivo))
        fuzz::invariantBroken("amount taken by the scan, refused by its reader");
    if (forma::data(t) && !DataDiRisposta(t)) fuzz::invariantBroken("date taken by the scan, refused by its reader");
    for (const qsizetype massimo : {qsizetype(0), qsizetype(1), qsizetype(16), qsizetype(255)})
        if (forma::testo(t, massimo) && !TestoDiRisposta(t, massimo))
            fuzz::invariantBroken("text taken by the scan, refused by its reader");
    return 0;
}
