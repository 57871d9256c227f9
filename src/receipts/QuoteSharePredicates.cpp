#include "receipts/QuoteSharePredicates.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/MergedCourses.h"
#include "platform/db/Database.h"

bool AttivitaConAccorpatiDaConsiderare(qint32 IdAttivita) {
    if (!DirettivaL2OperazioniP()) return false;
    const bool accorpati = EsistonoAccorpati(IdAttivita);
    const bool principale = VerificaProgrAccorp(IdAttivita);
    return accorpati && principale;
}

bool AttivitaConVociDelega(qint32 IdAttivita) {
    const auto rs =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Count(*) FROM CorsiVociDelega WHERE IdAttivita = ") +
                                       QString::number(IdAttivita));
    const double voci = rs->field(0).numberValue();
    rs->close();
    return voci > 0;
}
