#include "receipts/ExclusiveAccess.h"

#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

bool VerificaAperturaDB() {
    try {
        ChiudiConnessioneVX7310();
        ApriConnessioneVX7310(QStringLiteral("ESCLUSIVO"));
        return true;
    } catch (const kl::AppError& e) {
        if (g_ModoEsecuzione == QLatin1String("DEBUG"))
            kl::MsgBox(QStringLiteral("Errore %1\r\n%2").arg(e.number()).arg(e.description()));
        kl::MsgBox(QStringLiteral("Attenzione: altri utenti sono connessi alla base dati di VX7310.\r\n"
                                  "Durante l'elaborazione dei dati da trasmettere nessuna altra postazione deve essere "
                                  "connessa.\r\n"
                                  "Chiudere tutti gli accessi da VX7310 e ritentare l'operazione."),
                   kl::vbInformation, QStringLiteral("VX7310 - Elaborazione Dati."));
        return false;
    }
}
