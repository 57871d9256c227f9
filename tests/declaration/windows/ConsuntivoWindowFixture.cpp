#include "ConsuntivoWindowFixture.h"

#include "platform/ui/widgets/Forms.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QLabel>

void ConsuntivoWindowFixture::TearDown() {
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuntatoreNormale();
    ConsuntivoCommittentiFixture::TearDown();
}

Sez1_Consuntivo_P_Committenti& ConsuntivoWindowFixture::apri() {
    Sez1_Consuntivo_P_Committenti& w = Sez1_Consuntivo_P_Committenti::instance();
    w.showModeless();
    return w;
}

QString ConsuntivoWindowFixture::testo(const char* etichetta) { return c<QLabel>(etichetta)->text(); }

void ConsuntivoWindowFixture::chiudi() {
    Sez1_Consuntivo_P_Committenti::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
