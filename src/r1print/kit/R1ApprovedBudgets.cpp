#include "r1print/kit/R1ApprovedBudgets.h"

#include "r1print/kit/R1PageState.h"

#include "calc/PartialMaturati.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"

QString MacrovociApprovateR1(bool conContributoPrivato) {
    // One macro-item group per spending item, as the budget's loader takes
    // the first mapping row of an item.
    const QString mappa = QStringLiteral(
                              "(SELECT Cod_Gruppo, Cod_Spesa, Min(Cod_Gruppo_M) AS Gruppo_M FROM CdC_Ms WHERE "
                              "CodDiret = %1 AND AnnGest = %2 GROUP BY Cod_Gruppo, Cod_Spesa)")
                              .arg(g_CodDiret)
                              .arg(sqlTesto(g_AnnGest));
    const QString concorre = conContributoPrivato ? QStringLiteral("(CC.Concorre_Calcolo = 'S' OR M.Gruppo_M = 17)")
                                                  : QStringLiteral("CC.Concorre_Calcolo = 'S'");
    // Each activity's sum to the cent, as TblMaturati stores a macro-item.
    return QStringLiteral(
               "(SELECT A.IdAttivita, M.Gruppo_M AS Cod_Gruppo_M, S.Cod_Spesa AS Cod_Spesa_M, S.Descrizione, "
               "S.Descr_Breve, CDbl(Format(Sum(A.TotEuro), '########0.00')) AS Tot_Spesa FROM ((Corsi_Spese_Approvate "
               "AS A INNER JOIN "
               "Centri_di_Costo AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo) INNER JOIN ") +
           mappa +
           QStringLiteral(
               " AS M ON (A.Cod_Gruppo = M.Cod_Gruppo) AND (A.Cod_Spesa = M.Cod_Spesa)) INNER JOIN "
               "Centri_di_Costo_Spese AS S ON (M.Gruppo_M = S.Cod_Gruppo) AND (S.Cod_Spesa = 0) WHERE ") +
           concorre +
           QStringLiteral(
               " GROUP BY A.IdAttivita, M.Gruppo_M, S.Cod_Spesa, S.Descrizione, S.Descr_Breve) AS "
               "QryMacrovoci");
}

void CaricaPreventiviCorsoR1(R1PageState& stato, qint32 idCorso) {
    g_IdAttivita = idCorso;
    if (stato.PreventiviCaricati.insert(idCorso).second) RicaricaParziali(CaricaPreventiviParziali);
}
