// The item file of an operation's check list: each line read as an item.

#include "FuzzSupport.h"

#include "checklists/CheckItems.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QString& riga : kl::textfile::splitLines(fuzz::textOf(data, size))) {
        try {
            LeggiVoceCheckList(riga);
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
