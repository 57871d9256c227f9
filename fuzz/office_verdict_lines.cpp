// The offices' reply file GiustificativiControllati.tx1: read whole into
// its verdict lines, or refused with the file's own error.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "rendiconto/review/OfficeVerdicts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        for (const GiustificativoControllato& g : LeggiGiustificativiControllati(fuzz::textOf(data, size))) {
            if (!g.dataTesto.isEmpty() && !g.data.isValid()) fuzz::invariantBroken("a date kept unread");
            if (g.verdetto == QLatin1String("S")) fuzz::invariantBroken("a verdict \"S\" kept as sent");
        }
    } catch (const kl::AppError& e) {
        if (e.number() != 3) fuzz::invariantBroken("a refusal of another kind");
    }
    return 0;
}
