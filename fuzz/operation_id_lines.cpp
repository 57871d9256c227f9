// The operations' identifier file: each line read as an activity and its
// operation.

#include "FuzzSupport.h"

#include "checklists/OperationIds.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& riga : kl::textfile::splitLines(fuzz::textOf(data, size))) {
        try {
            LeggiRigaIdOperazione(riga);
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
