#include "declaration/PrivateContribution.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/RecordQueries.h"
#include "platform/db/Database.h"

namespace dichiarazione {

bool AttivitaConContributoPrivato() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 10"),
                 kl::FailOnError);
    if (g_CodDiret == 4 && g_AnnGest.toInt() == 2013) return false;
    return EsistonoRecord(QStringLiteral("SELECT Centri_di_Costo.Cod_Gruppo FROM Centri_di_Costo INNER JOIN "
                                         "Corsi_Spese_Approvate ON Centri_di_Costo.Cod_Gruppo = "
                                         "Corsi_Spese_Approvate.Cod_Gruppo WHERE Centri_di_Costo.Concorre_Fonti = "
                                         "'S' AND Corsi_Spese_Approvate.IdAttivita = ") +
                          QString::number(g_IdAttivita));
}

}  // namespace dichiarazione
