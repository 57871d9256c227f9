#include "calc/MacroItemMaturati.h"

#include "calc/BoundReads.h"
#include "calc/ClosingPartialRows.h"
#include "calc/PrivateContribution.h"
#include "calc/PrivateFundingReads.h"
#include "calc/StoredAmounts.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace macro_item_detail {

void ricostruisci(kl::Database& db, qint32 idAttivita, RigheMacrovoci* righe, FontiPrivatePratica* fonti,
                  const ParzialiChiusura* parziali) {
    const QString id = QString::number(idAttivita);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita = ") + id);
    std::optional<RigheMacrovoci> proprie;
    const auto scrivi = [&](qint32 codGruppoM, qint32 codSpesaM, double somma) {
        if (!righe) righe = &proprie.emplace();
        righe->inserisci(idAttivita, codGruppoM, codSpesaM, centesimiSql(somma));
    };
    if (parziali && !parziali->inTabella()) {
        for (const ParzialiChiusura::Somma& somma : parziali->somme())
            scrivi(somma.codGruppoM, somma.codSpesaM, somma.totale);
    } else {
        const auto gruppi = calc_bound_reads::
            snapshotLegato(QStringLiteral(
                               "PARAMETERS [pIdAttivita] Long; SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS "
                               "SommaDiTot_Spesa FROM TblMaturatiParziali WHERE IdAttivita = [pIdAttivita] GROUP BY "
                               "Cod_Gruppo_M, Cod_Spesa_M ORDER BY Cod_Gruppo_M, Cod_Spesa_M"),
                           calc_bound_reads::numeriLong({{"pIdAttivita", idAttivita}}));
        for (; !gruppi->eof(); gruppi->moveNext())
            scrivi(kl::CLng(gruppi->field(u"Cod_Gruppo_M")), kl::CLng(gruppi->field(u"Cod_Spesa_M")),
                   kl::CDbl(gruppi->field(u"SommaDiTot_Spesa")));
        gruppi->close();
    }
    if (AttivitaConFontiPrivate(idAttivita, fonti)) {
        db.execute(QStringLiteral("UPDATE Spese_Sostenute SET ContribPrivatoEuro = ") +
                       importoSql(CalcolaContrPrivato580(idAttivita, fonti)) + QStringLiteral(" WHERE IdAttivita = ") +
                       id + QStringLiteral(" AND Quadrimestre = 99"),
                   kl::FailOnError);
    }
    transazione.commit();
}

}  // namespace macro_item_detail

RigheMacrovoci::RigheMacrovoci()
    : righe_(databaseAperto(g_dbKL5500), QStringLiteral("TblMaturati"),
             {QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M"),
              QStringLiteral("Tot_Spesa")}) {}

void RigheMacrovoci::inserisci(qint32 idAttivita, qint32 codGruppoM, qint32 codSpesaM, const QString& totSpesa) {
    const QString numeri[] = {QString::number(idAttivita), QString::number(codGruppoM), QString::number(codSpesaM)};
    righe_.insert({numeri[0], numeri[1], numeri[2], totSpesa});
}

bool CaricaMacrovoci580(qint32 IdAttivita, RigheMacrovoci* righe, FontiPrivatePratica* fonti,
                        const ParzialiChiusura* parziali) {
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in CaricaMacrovoci580 ") + e.description(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    });
    return ripeti.run([IdAttivita, righe, fonti, parziali] {
        macro_item_detail::ricostruisci(databaseAperto(g_dbKL5500), IdAttivita, righe, fonti, parziali);
    });
}

void AzzeraFontiPrivateGruppo10() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo = 10"),
                 kl::FailOnError);
}

bool AttivitaConFontiPrivate(qint32 IdAttivita, FontiPrivatePratica* fonti) {
    // Cost group 10 no longer carries a private contribution: every question
    // about it first writes so into the shared cost-centre table, whatever
    // the answer and even when the reading below fails.
    AzzeraFontiPrivateGruppo10();
    if (g_CodDiret == 4 && g_AnnGest.trimmed().toInt() == 2013) return false;
    if (fonti && fonti->pronte(IdAttivita)) return fonti->finanziamento(IdAttivita) != nullptr;
    const auto rs = calc_bound_reads::snapshotLegato(
        QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT A.Cod_Gruppo FROM Corsi_Spese_Approvate AS A INNER "
                       "JOIN Centri_di_Costo AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND "
                       "A.IdAttivita = [pIdAttivita]"),
        calc_bound_reads::numeriLong({{"pIdAttivita", IdAttivita}}));
    const bool privata = rs->recordCount() > 0;
    rs->close();
    return privata;
}
