#include "startup/OperationTypeRepair.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

bool CorreggiTipoCreaOperazione() {
    const int senzaTipo =
        contaRighe(QStringLiteral("SELECT CodDiret FROM Direttiva WHERE TipoCreaOperazione = '' OR "
                                  "TipoCreaOperazione IS NULL"));
    if (senzaTipo == 0) return true;
    if (kl::rawCommandLine() != QLatin1String("DEBUG")) return false;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = 'M'"), kl::FailOnError);
    kl::MsgBox(QStringLiteral("La tabella delle direttive non è completa, ho forzato TipoCreaOperazione='M' su "
                              "tutte le pratiche"),
               kl::vbOKOnly);
    return true;
}
