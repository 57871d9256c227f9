// The dossier's central record as the auditor request reads it: the record
// line, its progress state and dates, and the decision of the permissions.

#include "FuzzSupport.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "rendiconto/auditor/CentralRequestState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString risposta = fuzz::textOf(data, size);
    try {
        ScomponiRecord(QString(risposta).remove(u'\r').remove(u'\n'));
        const StatoCentraleRichiesta stato = LeggiStatoCentraleRichiesta(QStringLiteral("DATASISTEMA"));
        // An accepted state is a whole number the state's column holds and
        // never negative (a negative one would let the request be sent).
        if (stato.statoAvanzamento < 0) fuzz::invariantBroken("a negative central state was accepted");
        DecidiStatoCentrale(stato);
        DataDaTesto(stato.dataRichiesta);
        DataDaTesto(stato.dataSistema);
    } catch (const kl::AppError&) {
    }
    return 0;
}
