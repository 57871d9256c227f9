// Lines of the downloaded final-report files: split into the loaders' 61
// fields.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AvanzamentoRendicontoMuto avanzamento;
    ContestoCaricamentoRend contesto(avanzamento);
    try {
        ScomponiRecordRendiconti(contesto, fuzz::textOf(data, size));
    } catch (const kl::AppError&) {
    }
    return 0;
}
