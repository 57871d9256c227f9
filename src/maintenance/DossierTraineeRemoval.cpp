#include "maintenance/DossierTraineeRemoval.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

void EliminaAllieviPratica() {
    g_dbKL5500->execute(QStringLiteral("DELETE * FROM AllieviIscrizioni WHERE IdAttivita IN (SELECT IdAttivita FROM "
                                       "Corsi WHERE RendicontoTrasmesso = False AND CodDiret = 13 AND IdAttivita IN "
                                       "(SELECT IdCorsoPrincipale FROM Corsi WHERE ProgrAccorp > 0))"),
                        kl::FailOnError);
}
