#include "startup/EuroTotalsFormatting.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"
#include "platform/db/Transaction.h"

void FormattaTotaliEuro() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = Format(Totale_Spesa_Euro, '###0.00')"),
               kl::FailOnError);
    db.execute(QStringLiteral("UPDATE Riconosciuti SET Totale_Spesa_Euro = Format(Totale_Spesa_Euro, '###0.00')"),
               kl::FailOnError);
    transazione.commit();
}
