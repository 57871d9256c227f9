// Lines of the downloaded instalment file Pratica_Rata.txt: split into the
// row values of Pratica_Rata.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "rendiconto/recognition/BalanceInstalments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const RataScaricata rata = LeggiRecordRata(fuzz::textOf(data, size));
        if (rata.NumPratica.stringValue().size() > 20 || rata.AnnGest.stringValue().size() > 4 ||
            rata.TipoRata.stringValue().size() > 1 || rata.NumProtocollo.stringValue().size() > 20)
            fuzz::invariantBroken("a text longer than its column");
    } catch (const kl::AppError&) {
    }
    return 0;
}
