#include "calc/MacroItemMaturati.h"

#include "calc/BoundReads.h"
#include "calc/PrivateContribution.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace macro_item_detail {

void ricostruisci(kl::Database& db, qint32 idAttivita) {
    const QString id = QString::number(idAttivita);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita = ") + id);
    const auto gruppi = calc_bound_reads::
        snapshotLegato(QStringLiteral(
                           "PARAMETERS [pIdAttivita] Long; SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS "
                           "SommaDiTot_Spesa FROM TblMaturatiParziali WHERE IdAttivita = [pIdAttivita] GROUP BY "
                           "Cod_Gruppo_M, Cod_Spesa_M ORDER BY Cod_Gruppo_M, Cod_Spesa_M"),
                       calc_bound_reads::numeriLong({{"pIdAttivita", idAttivita}}));
    for (; !gruppi->eof(); gruppi->moveNext()) {
        db.execute(
            QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (") + id +
            QStringLiteral(", ") + QString::number(kl::CLng(gruppi->field(u"Cod_Gruppo_M"))) + QStringLiteral(", ") +
            QString::number(kl::CLng(gruppi->field(u"Cod_Spesa_M"))) + QStringLiteral(", ") +
            centesimiSql(kl::CDbl(gruppi->field(u"SommaDiTot_Spesa"))) + QLatin1Char(')'));
    }
    gruppi->close();
    if (AttivitaConFontiPrivate(idAttivita)) {
        db.execute(QStringLiteral("UPDATE Spese_Sostenute SET ContribPrivatoEuro = ") +
                       importoSql(CalcolaContrPrivato580(idAttivita)) + QStringLiteral(" WHERE IdAttivita = ") + id +
                       QStringLiteral(" AND Quadrimestre = 99"),
                   kl::FailOnError);
    }
    transazione.commit();
}

}  // namespace macro_item_detail

bool CaricaMacrovoci580(qint32 IdAttivita) {
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in CaricaMacrovoci580 ") + e.description(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    });
    return ripeti.run([IdAttivita] { macro_item_detail::ricostruisci(databaseAperto(g_dbKL5500), IdAttivita); });
}

void AzzeraFontiPrivateGruppo10() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 10"),
                 kl::FailOnError);
}

bool AttivitaConFontiPrivate(qint32 IdAttivita) {
    // Cost group 10 no longer carries a private contribution: every question
    // about it first writes so into the shared cost-centre table, whatever
    // the answer and even when the reading below fails.
    AzzeraFontiPrivateGruppo10();
    if (g_CodDiret == 4 && g_AnnGest.trimmed().toInt() == 2013) return false;
    const auto rs = calc_bound_reads::snapshotLegato(
        QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT A.Cod_Gruppo FROM Corsi_Spese_Approvate AS A INNER "
                       "JOIN Centri_di_Costo AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND "
                       "A.IdAttivita = [pIdAttivita]"),
        calc_bound_reads::numeriLong({{"pIdAttivita", IdAttivita}}));
    const bool privata = rs->recordCount() > 0;
    rs->close();
    return privata;
}
