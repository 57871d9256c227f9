// The minimum-percentage service's reply file: record lines split into the
// five fields of an allowed percentage.

#include "FuzzSupport.h"

#include "declaration/MinimumPercentage.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        LeggiRighePercMin(kl::textfile::splitLines(fuzz::textOf(data, size)));
    } catch (const kl::AppError&) {
    }
    return 0;
}
