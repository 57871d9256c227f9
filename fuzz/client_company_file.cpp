// The client-company file of a dossier download, as the declaration's
// refresh reads it: lines trimmed, split into their fields and read into
// the work rows of the companies.

#include "FuzzSupport.h"

#include "declaration/ClientCompanyRefresh.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const FileAziendeVerifica file = LeggiFileAziendeVerifica(kl::textfile::splitLines(fuzz::textOf(data, size)));
        for (const auto& riga : file.righe)
            if (riga.size() < 20) fuzz::invariantBroken("a work row lacks the columns every line sets");
    } catch (const kl::AppError&) {
    }
    return 0;
}
