#include "rendiconto/RendRecordReader.h"

#include "rendiconto/RendLoadContext.h"
#include "services/LoaderWindow.h"

void ScomponiRecordRendiconti(ContestoCaricamentoRend& contesto, const QString& riga) {
    ScomponiRecordInCampi(contesto.CampiRecordRend, riga, true, QStringLiteral("ScomponiRecordRendiconti"));
}
