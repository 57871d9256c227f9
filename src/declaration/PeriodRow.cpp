#include "declaration/PeriodRow.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace dichiarazione {

std::unique_ptr<kl::Recordset> RigaPeriodoDaScrivere(const QString& tabella) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = %2 AND AnnoSolare = %3 AND "
                                                "Quadrimestre = %4")
                                     .arg(tabella)
                                     .arg(g_IdAttivita)
                                     .arg(g_AnnoSolare.toInt())
                                     .arg(g_QuadrimestreNum),
                                 kl::RecordsetType::Dynaset);
    if (rs->eof()) {
        rs->addNew();
        rs->setField("IdAttivita", g_IdAttivita);
        rs->setField("AnnoSolare", g_AnnoSolare.toInt());
        rs->setField("Quadrimestre", kl::Variant::fromByte(g_QuadrimestreNum));
    } else {
        rs->edit();
    }
    return rs;
}

}  // namespace dichiarazione
