#include "selection/ProjectDeclarationCleanup.h"

#include "core/DirectiveStructureMessage.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "selection/DeclarationPresence.h"

void PulisciDichiarazioniProgettiNonGestiti() {
    if (g_StrutturaProgetto == QLatin1String("N")) return;
    if (g_StrutturaProgetto != QLatin1String("S")) strutturaDirettivaNonGestita();

    QList<qint32> progetti;
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaCorrente() +
                                   QStringLiteral(" AND TipoAttivita = 'P'"));
    for (; !rs->eof(); rs->moveNext()) progetti << kl::CLng(rs->field(QStringLiteral("IdAttivita")));
    rs->close();

    kl::Database& db = *g_dbKL5500;
    kl::Transaction transaction(db);
    for (const qint32 progetto : progetti) {
        if (EsisteAccorpatoDichiarato(progetto)) continue;
        const QString condizione = QStringLiteral(" WHERE IdAttivita = %1 AND AnnoSolare = %2 AND Quadrimestre = %3")
                                       .arg(progetto)
                                       .arg(kl::CLng(kl::Variant(g_AnnoSolare)))
                                       .arg(g_QuadrimestreNum);
        for (const char* tabella : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore"})
            db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella) + condizione, kl::FailOnError);
    }
    transaction.commit();
}
