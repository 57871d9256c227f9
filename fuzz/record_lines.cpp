// Record lines of the files exchanged with the region: split into fields,
// cleaned for transmission.

#include "FuzzSupport.h"

#include "core/RecordLines.h"
#include "platform/base/AppError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString line = fuzz::textOf(data, size);
    try {
        ScomponiRecord(line);
    } catch (const kl::AppError&) {
    }
    NormalizzaTestoASCII(line);
    return 0;
}
