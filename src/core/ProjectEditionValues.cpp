#include "core/ProjectEditionValues.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"

bool TuttiCorsiConValAttPeriodo(qint32 IdAttivita) {
    const QString sql =
        QStringLiteral(
            "SELECT Corsi.IdAttivita FROM Corsi WHERE Corsi.TipoAttivita = 'C' AND Corsi.DataSoppressione "
            "IS NULL AND Corsi.IdCorsoPrincipale = %1 AND NOT EXISTS (SELECT Val_Att_e_Ore.IdAttivita FROM "
            "Val_Att_e_Ore WHERE Val_Att_e_Ore.IdAttivita = Corsi.IdAttivita AND Val_Att_e_Ore.AnnoSolare "
            "= %2 AND Val_Att_e_Ore.Quadrimestre = %3)")
            .arg(IdAttivita)
            .arg(kl::CLng(kl::Variant(g_AnnoSolare)))
            .arg(g_QuadrimestreNum);
    return contaRighe(sql) == 0;
}
