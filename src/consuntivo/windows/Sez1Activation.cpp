#include "consuntivo/windows/Sez1Activation.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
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

void ApriCorsoSez1(std::unique_ptr<kl::Recordset>& corso) {
    corso = g_dbKL5500->openRecordset(QStringLiteral("Corsi"), kl::RecordsetType::Dynaset);
    corso->findFirst(QStringLiteral("IdAttivita=") + QString::number(g_IdAttivita));
    if (corso->noMatch()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
}
