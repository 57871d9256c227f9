// The lines of CANCELLATI_QQPP_CIF.txt, the flat-rate CIF shares that the
// central service sends back: read whole or refused, never a crash.

#include "FuzzSupport.h"

#include "platform/base/TextFile.h"
#include "selection/FlatRateCifRealignment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto quote = LeggiQuoteCIFCancellate(kl::textfile::splitLines(fuzz::textOf(data, size)));
    if (quote) {
        for (const QuotaCIFDaRicreare& q : *quote) (void)q.importo.size();
    }
    return 0;
}
