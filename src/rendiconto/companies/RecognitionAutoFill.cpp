#include "rendiconto/companies/RecognitionAutoFill.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

bool CompilaRiconosciutoAttivitaDaSez1(qint32 IdAttivita) {
    const auto sez1 = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = %1 AND Cod_Gruppo_M = 11")
            .arg(IdAttivita),
        kl::RecordsetType::Snapshot);
    if (sez1->eof()) return false;
    const kl::Variant importo = sez1->field(0);
    kl::Transaction transazione(*g_dbKL5500);
    const auto rs = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT TotaleSpesa FROM RiconosciutiAttivita_Provvi WHERE IdAttivita = %1").arg(IdAttivita),
        kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        rs->edit();
        rs->setField(0, importo);
        rs->update();
    }
    rs->close();
    transazione.commit();
    return true;
}
