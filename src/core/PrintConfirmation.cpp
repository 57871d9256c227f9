#include "core/PrintConfirmation.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

bool StampaConfermata() {
    if (g_ModoEsecuzione != QLatin1String("FUNZIONARIO") && g_ModoEsecuzione != QLatin1String("DEBUG")) return true;
    return kl::MsgBox(QStringLiteral("Stampare?"), kl::vbYesNo, QStringLiteral("Solo in modalità FUNZIONARIO.")) ==
           kl::Answer::Yes;
}
