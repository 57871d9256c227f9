// Report definition files.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/report/ReportDefinitionReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        kl::report::parseReportDefinition(fuzz::bytesOf(data, size), QStringLiteral("Prospetto"));
    } catch (const kl::AppError&) {
    }
    return 0;
}
