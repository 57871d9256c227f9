// The co-financing service's reply file: lines trimmed and split into the
// five fields of a company's minimum percentage.

#include "FuzzSupport.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        LeggiRighePercentuali(kl::textfile::splitLines(fuzz::textOf(data, size)));
    } catch (const kl::AppError&) {
    }
    return 0;
}
