#include "transmission/AggregateGroups.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

void PerGruppoDegliAggregati(const QString& tipo, const QString& tabella, const QString& colonna, const QString& somme,
                             const std::function<void(const kl::Recordset&, const kl::Recordset&)>& scrivi) {
    const auto aggregati =
        snapshotLocale(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale FROM Corsi WHERE NumPratica = ") +
                       sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita = ") +
                       sqlTesto(tipo) + QStringLiteral(" ORDER BY IdAttivita"));
    for (; !aggregati->eof(); aggregati->moveNext()) {
        const auto gruppi = snapshotLocale(
            QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, IdProgetto, ") + somme + QStringLiteral(" FROM ") +
            tabella + QStringLiteral(" WHERE ") + colonna + QStringLiteral(" = ") +
            QString::number(kl::CLng(aggregati->field(u"IdAttivita"))) +
            QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M, IdProgetto ORDER BY Cod_Gruppo_M, Cod_Spesa_M, "
                           "IdProgetto"));
        for (; !gruppi->eof(); gruppi->moveNext()) scrivi(*aggregati, *gruppi);
        gruppi->close();
    }
    aggregati->close();
}
