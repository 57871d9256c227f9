#include "receipts/QuoteSharePredicates.h"

#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/MergedCourses.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "receipts/DirectiveTableChecks.h"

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

bool AttivitaFormazioneDiretta(qint32 IdAttivita) {
    if (!DirettivaGestioneCommittentiEsiste(g_CodDiret, g_AnnGest)) return false;
    const QString attivita = QStringLiteral(" FROM AziendeCorsi WHERE IdAttivita = ") + QString::number(IdAttivita);
    const auto aziende =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT DISTINCT AzGruppoOperatore, AzCodOperatore") + attivita);
    const bool nessuna = aziende->eof();
    aziende->close();
    if (nessuna) return false;
    const QString operatore = QStringLiteral("AzGruppoOperatore & AzCodOperatore");
    const auto altre =
        snapshotAperto(g_cnVX7310, QStringLiteral("SELECT DISTINCT ") + operatore + QStringLiteral(" AS Committente") +
                                       attivita + QStringLiteral(" AND ") + operatore + QStringLiteral(" <> ") +
                                       sqlTesto(g_GrupOpe + QString::number(g_Operatore)));
    const bool soloOperatore = altre->eof();
    altre->close();
    return soloOperatore;
}
