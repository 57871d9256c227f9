#include "startup/ModuleEndDate.h"

#include "core/LocalReads.h"
#include "platform/db/Recordset.h"

kl::Variant UltimaDataFineModuli(qint32 IdAttivita) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT DataFine FROM Corsi WHERE IdCorsoPrincipale = ") +
                       QString::number(IdAttivita) + QStringLiteral(" AND DataFine IS NOT NULL ORDER BY DataFine"));
    if (rs->eof()) return kl::Variant::null();
    rs->moveLast();
    return rs->field(0);
}
