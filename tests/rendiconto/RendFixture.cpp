#include "RendFixture.h"

#include "platform/ui/RunMode.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {
void azzeraGlobali() {
    g_ModoAggiornaRendiconti.clear();
    g_ElencoAllieviNuovi.clear();
    g_ElencoIscrizioniVariate.clear();
    kl::setRawCommandLine(QString());
}
}  // namespace

RendFixture::RendFixture() { azzeraGlobali(); }

RendFixture::~RendFixture() { azzeraGlobali(); }
