// The check-list services' replies: the operation's seven-field and
// six-field records and the check-list number record.

#include "FuzzSupport.h"

#include "checklists/CheckListNumber.h"
#include "checklists/OperationData.h"
#include "platform/base/AppError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString risposta = fuzz::textOf(data, size);
    for (const bool opzione : {true, false}) {
        try {
            LeggiRecordOperazione(risposta, opzione);
        } catch (const kl::AppError&) {
        }
        try {
            LeggiNumeroCheckList(risposta, opzione);
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
