#include "Sez1WindowFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QTimer>

Sez1WindowFixture::~Sez1WindowFixture() {
    // The selector's closing clean-up reads the structure: keep a valid one.
    if (g_StrutturaProgetto.isEmpty()) g_StrutturaProgetto = QStringLiteral("N");
    kl::Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PuntatoreNormale();
}

void Sez1WindowFixture::whenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
