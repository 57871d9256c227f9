// The operations' identifier file: each line read as an activity and its
// operation. What is read keeps to the reader's rule: both whole numbers
// never negative.

#include "FuzzSupport.h"

#include "checklists/OperationIds.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& riga : kl::textfile::splitLines(fuzz::textOf(data, size))) {
        try {
            const RigaIdOperazione r = LeggiRigaIdOperazione(riga);
            if (r.idAttivita < 0 || r.idOperazione < 0) fuzz::invariantBroken("a negative identifier was read");
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
