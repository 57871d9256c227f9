// The co-financing service's reply file: lines trimmed and split into the
// five fields of a company's minimum percentage, each read by its kind's
// reader. What is read keeps to the readers' rules: the identifier and
// codes never negative, the IP code within its column, the percentage a
// whole one from 0 to 100.

#include "FuzzSupport.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        for (const RigaPercentuale& r : LeggiRighePercentuali(kl::textfile::splitLines(fuzz::textOf(data, size)))) {
            if (r.IdAttivita < 0 || r.AzCodice < 0 || r.AzCompSubCodice < 0)
                fuzz::invariantBroken("a negative identifier or code was read");
            if (r.AzIpAddress.isEmpty() || r.AzIpAddress.size() > 20)
                fuzz::invariantBroken("an IP code the column cannot hold was read");
            if (r.PercMinPrivato < 0 || r.PercMinPrivato > 100)
                fuzz::invariantBroken("a percentage outside 0-100 was read");
        }
    } catch (const kl::AppError&) {
    }
    return 0;
}
