// Lines of the downloaded final-report files: split into the loaders' 61
// fields.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/RendRecordReader.h"

namespace {

class AvanzamentoMuto : public AvanzamentoRendiconto {
public:
    void impostaDidascalia(const QString&) override {}
    void impostaMassimo(int) override {}
    void impostaValore(int) override {}
    int massimo() const override { return 0; }
    int valore() const override { return 0; }
    void ridisegnaAttesa() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AvanzamentoMuto avanzamento;
    ContestoCaricamentoRend contesto(avanzamento);
    try {
        ScomponiRecordRendiconti(contesto, fuzz::textOf(data, size));
    } catch (const kl::AppError&) {
    }
    return 0;
}
