#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QString>

// `numero` paid receipts more in the receipts database, each with one quote
// share of 1 euro on the sample's merged course 1002 (item "b", sub-item 2,
// CIF year "9999"), numbered "1" and five digits from `primo` on; one
// transaction.
inline void AggiungiQuoteQuietanzate(kl::Database& vx, int numero, int primo = 0) {
    kl::Transaction t(vx);
    for (int i = primo; i < primo + numero; ++i) {
        const QString progr = QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'));
        vx.execute(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                                  "DataQuietanza, AnnualitaCif) VALUES ('A', 417, '%1', 2, #06/01/2009#, '9999')")
                       .arg(progr),
                   kl::FailOnError);
        vx.execute(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                  "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                                  "'%1', 1002, 'b', 2, 1, '9999')")
                       .arg(progr),
                   kl::FailOnError);
    }
    t.commit();
}
