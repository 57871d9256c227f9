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

void riapri() {
    if (g_dbKL5500 && !g_dbKL5500->isOpen()) g_dbKL5500->reopen();
}

void chiudi() {
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
}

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

QString CopiaSpostaAnnoDPS99(const QString& percorso) { return percorso + QStringLiteral("_SpostaAnnoDPS99"); }

bool Crea_DB_Backup(const QString& percorso) {
    try {
        closing_year_move::chiudi();
        const QString copia = CopiaSpostaAnnoDPS99(percorso);
        if (QFile::exists(copia) && !QFile::remove(copia)) kl::raiseError(kl::err::PermissionDenied);
        kl::copyDatabase(percorso, copia);
        closing_year_move::riapri();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Crea_DB_Backup - ") + QString::number(e.number()) + QStringLiteral(" - ") +
                       e.description(),
                   kl::vbCritical, QStringLiteral("Aggiornamento Anno DPS chiusura"));
        try {
            closing_year_move::riapri();
        } catch (const kl::AppError&) {
            // The handle stays closed; the next use reports it.
        }
        return false;
    }
}

bool Ripristina_DB_BackupDPS99(const QString& percorso) {
    try {
        closing_year_move::chiudi();
        const QString copia = CopiaSpostaAnnoDPS99(percorso);
        if (!QFile::exists(copia)) kl::raiseError(kl::err::FileNotFound);
        // Through a temporary name: the database is never missing.
        kl::restoreDatabase(copia, percorso);
        QFile::remove(copia);
        closing_year_move::riapri();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Ripristina_DB_BackupDPS99 - ") + QString::number(e.number()) +
                       QStringLiteral(" - ") + e.description(),
                   kl::vbCritical, QStringLiteral("sposta anno DPS 99"));
        try {
            closing_year_move::riapri();
        } catch (const kl::AppError&) {
            // The handle stays closed; the next use reports it.
        }
        return false;
    }
}

bool SpostaAnnoSolareDPS99(const QString& NumPratica, const QString& annoVecchio, const QString& annoNuovo,
                           quint8 periodo) {
    const QString percorso = databaseAperto(g_dbKL5500).name();
    if (!Crea_DB_Backup(percorso)) return false;
    try {
        closing_year_move::spostaRighe(NumPratica, annoVecchio, annoNuovo, periodo);
        return true;
    } catch (const kl::AppError&) {
        kl::MsgBox(righeMessaggio({QStringLiteral("L'operazione di allineamento non è andata a buon fine, verrà "
                                                  "ripristinata la base dati originale."),
                                   QStringLiteral("e' possibile ritentare l'operazione, se il problema persiste "
                                                  "contattare l'assistenza tecnica.")}),
                   kl::vbInformation, QStringLiteral("SpostaAnnoSolareDPS99: Operazione fallita"));
        if (!Ripristina_DB_BackupDPS99(percorso))
            kl::MsgBox(QStringLiteral("Il ripristino della base dati non è andato a buon fine. Contattare "
                                      "l'assistenza tecnica riportando questo messaggio."),
                       kl::vbCritical, QStringLiteral("Ripristino Base Dati fallito."));
        return false;
    }
}
