// Document templates: read, opened as a document and laid out in pages.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/print/TemplateDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureGuiApplication();
    const QString path = fuzz::writeScratch(QStringLiteral("modello.xml"), fuzz::bytesOf(data, size));
    try {
        kl::readTemplateSource(path);
        kl::TemplateDocument document = kl::TemplateDocument::open(path);
        document.pageCount();
    } catch (const kl::AppError&) {
    }
    return 0;
}
