#include "declaration/ClientCompanyShareRecalc.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/TextProcedures.h"
#include "declaration/CoFinancingOnlyTotal.h"
#include "declaration/DeclarationSave.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "receipts/CoursePathPredicates.h"

bool RicalcolaQuoteCommittentiPeriodo() {
    if (CorsoPercorso3(g_IdAttivita)) return true;
    const double totale = TotaleSpeseSoloCofinanziamento();
    g_Provenienza = QStringLiteral("RIDETERMINATO99");
    g_TotQuotePrivateCommittenti = -1;
    const QString tabella = QStringLiteral("QuotePubblichePrivatePeriodo");
    if (DirettivaUtilizzaCoeffIstr() != QLatin1String("S"))
        AggTabQuoteMaturate99(g_IdAttivita, tabella, QStringLiteral("A"), totale);
    else
        AggTabQuoteMaturate99Coeff(g_IdAttivita, tabella, QStringLiteral("A"), totale);
    if (g_TotQuotePrivateCommittenti == -1) return false;
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction unita(db);
    db.execute(QStringLiteral("Update TabGrdMaturatoQR_Provvi set Tot_Spesa=") +
                   VirgolaInPunto(kl::CStr(kl::Variant(g_TotQuotePrivateCommittenti)).trimmed()) +
                   QStringLiteral(" where Cod_Gruppo & '-' & cod_spesa in (select Cod_Gruppo & '-' & cod_spesa FROM "
                                  "Centri_di_Costo_Spese WHERE SoloCofinanziamento='S' )"),
               kl::FailOnError);
    dichiarazione::AggiornaQuoteAziendeDichiarazione();
    unita.commit();
    return true;
}
