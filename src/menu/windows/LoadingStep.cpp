#include "menu/windows/LoadingStep.h"

#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"

namespace assistance_window {

QString passoCaricamento(const std::function<QString()>& passo, int tentativi) {
    for (int tentativo = 1;; ++tentativo) {
        try {
            return passo();
        } catch (const kl::AppError& e) {
            kl::MsgBox(QStringLiteral("Errore %1\r\n%2").arg(e.number()).arg(e.description()), kl::vbCritical,
                       QStringLiteral("Errore durante l'invio della posta"));
            if (tentativo >= tentativi) return QString();
        }
    }
}

}  // namespace assistance_window
