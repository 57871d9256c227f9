#include "receipts/ExclusiveAccessProbe.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace receipts_detail {

bool verificaAccessoEsclusivo(const QString& secondaRiga) {
    ChiudiConnessioneVX7310();
    try {
        ApriConnessioneVX7310(QStringLiteral("ESCLUSIVO"));
        return true;
    } catch (const kl::AppError& e) {
        ChiudiConnessioneVX7310();
        if (g_ModoEsecuzione == QLatin1String("DEBUG"))
            kl::MsgBox(QStringLiteral("Errore ") + QString::number(e.number()) + kACapo + e.description(),
                       kl::vbOKOnly);
        kl::MsgBox(righeMessaggio({QStringLiteral("Attenzione: altri utenti sono connessi alla base dati di VX7310."),
                                   secondaRiga,
                                   QStringLiteral("Chiudere tutti gli accessi da VX7310 e ritentare l'operazione.")}),
                   kl::vbInformation, QStringLiteral("VX7310 - Elaborazione Dati."));
        return false;
    }
}

}  // namespace receipts_detail

bool VerificaAccessoEsclusivoVX7310Avvio() {
    return receipts_detail::verificaAccessoEsclusivo(
        QStringLiteral("Durante l'elaborazione dei dati nessuna altra postazione deve essere connessa."));
}
