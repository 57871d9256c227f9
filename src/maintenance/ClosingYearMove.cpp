#include "maintenance/ClosingYearMove.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace closing_year_move {

// The four updates, each failing on error, in one transaction.
void spostaRighe(const QString& NumPratica, const QString& annoVecchio, const QString& annoNuovo, quint8 periodo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString nuovo = sqlNumero(kl::Val(annoNuovo));
    const QString vecchioNumero = sqlNumero(kl::Val(annoVecchio));
    const QString attivita = QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                             sqlTesto(NumPratica) + QStringLiteral(")");
    const QString condizionePeriodo = QStringLiteral(" WHERE Quadrimestre = ") + QString::number(periodo);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE AziendeCorsiDichiarazioni SET AnnoSolare = ") + nuovo + condizionePeriodo +
                   QStringLiteral(" AND AnnoSolare = ") + sqlTesto(annoVecchio) + attivita,
               kl::FailOnError);
    for (const char* tabella : {"Val_Att_e_Ore", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST"})
        db.execute(QStringLiteral("UPDATE ") + QLatin1String(tabella) + QStringLiteral(" SET AnnoSolare = ") + nuovo +
                       condizionePeriodo + QStringLiteral(" AND AnnoSolare = ") + vecchioNumero + attivita,
                   kl::FailOnError);
    transazione.commit();
}

}  // namespace closing_year_move

const CopiaDiSicurezza kCopiaSpostaAnnoDPS99{QStringLiteral("_SpostaAnnoDPS99"),
                                             QStringLiteral("Aggiornamento Anno DPS chiusura"),
                                             QStringLiteral("Ripristina_DB_BackupDPS99"),
                                             QStringLiteral("sposta anno DPS 99")};

bool SpostaAnnoSolareDPS99(const QString& NumPratica, const QString& annoVecchio, const QString& annoNuovo,
                           quint8 periodo) {
    const QString percorso = databaseAperto(g_dbKL5500).name();
    if (!Crea_DB_Backup(percorso, kCopiaSpostaAnnoDPS99)) return false;
    try {
        closing_year_move::spostaRighe(NumPratica, annoVecchio, annoNuovo, periodo);
        return true;
    } catch (const kl::AppError&) {
        kl::MsgBox(righeMessaggio({QStringLiteral("L'operazione di allineamento non è andata a buon fine, verrà "
                                                  "ripristinata la base dati originale."),
                                   QStringLiteral("e' possibile ritentare l'operazione, se il problema persiste "
                                                  "contattare l'assistenza tecnica.")}),
                   kl::vbInformation, QStringLiteral("SpostaAnnoSolareDPS99: Operazione fallita"));
        if (!Ripristina_DB_Backup(percorso, kCopiaSpostaAnnoDPS99))
            kl::MsgBox(QStringLiteral("Il ripristino della base dati non è andato a buon fine. Contattare "
                                      "l'assistenza tecnica riportando questo messaggio."),
                       kl::vbCritical, QStringLiteral("Ripristino Base Dati fallito."));
        return false;
    }
}
