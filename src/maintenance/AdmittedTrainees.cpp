#include "maintenance/AdmittedTrainees.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

void ImpostaAllieviAmmessi() {
    try {
        kl::Transaction transazione(*g_dbKL5500);
        g_dbKL5500->execute(QStringLiteral("UPDATE AllieviIscrizioni SET Ammesso = 'S' WHERE EsitoFinale IN "
                                           "('IDONEO', 'NON IDONEO', 'ASSENTE', 'ATTESTATO DI FREQUENZA')"),
                            kl::FailOnError);
        transazione.commit();
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
    }
}
