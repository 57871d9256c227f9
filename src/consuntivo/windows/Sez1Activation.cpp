#include "consuntivo/windows/Sez1Activation.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

void AttivazioneProtettaSez1(const QString& finestra, const std::function<void()>& passi,
                             const std::function<void()>& solaLettura) {
    try {
        passi();
    } catch (const kl::AppError& e) {
        kl::logError(e, finestra + QStringLiteral(".Form_Activate"));
        PuntatoreNormale();
        kl::MsgBox(finestra + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
        solaLettura();
    }
}
