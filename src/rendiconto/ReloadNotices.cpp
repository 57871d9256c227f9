#include "rendiconto/ReloadNotices.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"

void AvvisaPraticaGiaGestita(const QString& stato, const QString& compilati) {
    // Line feed before carriage return, as the notice has always been shown.
    const QString aCapo = QStringLiteral("\n\r");
    kl::MsgBox(QStringLiteral("Caricamento di una pratica già acquisita in precedenza.") + aCapo + aCapo +
                   QStringLiteral("Una o più attività formative della pratica sono già state ") + stato +
                   QStringLiteral(" A seguito della riacquisizione della pratica, i ") + compilati +
                   QStringLiteral(" già compilati non verranno cancellati, ") +
                   QStringLiteral(
                       "ma sarà necessario ricontrollarli e riconfermarli affinchè la procedura RENDICONTI li "
                       "riconosca."),
               kl::vbInformation, QStringLiteral("Caricamento Pratica: ") + g_NumPratica);
}
