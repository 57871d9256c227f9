#include "r1print/control/GeneralTraineeExpenseTable.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"
#include "r1print/control/PrintTableReads.h"

#include <QList>

namespace {

// The conditions of the seven sums; "trainee" items are "a" and "c".
const QString kGenerale = QStringLiteral("CodVoceSpesa NOT IN ('a', 'c')");
const QString kAllievi = QStringLiteral("CodVoceSpesa IN ('a', 'c')");
const QString kPagatoOrdinario = QStringLiteral("TipoGiustif <> 4 AND DataQuietanza IS NOT NULL");
const QString kNotaCredito = QStringLiteral("TipoGiustif = 4");
const QString kForfait = QStringLiteral("ProgrGiustificativo = '000000'");

double somma(kl::Database& vx7310, const char* campo, qint64 idAttivita, const QString& condizione) {
    return SommaSql(vx7310, QStringLiteral("SELECT Sum(%1) FROM QryRiepilogo WHERE IdAttivita = %2 AND (%3)")
                                .arg(QLatin1String(campo))
                                .arg(idAttivita)
                                .arg(condizione));
}

}  // namespace

void CaricaTotaliSpeseGeneraliAllievi() {
    kl::Database& kl5500 = databaseAperto(g_dbKL5500);
    kl::Database& vx7310 = databaseAperto(g_dbVX7310);
    QList<qint64> attivita;
    {
        auto somme =
            vx7310.openRecordset(QStringLiteral("SELECT DISTINCT IdAttivita FROM SommaVociCorsi WHERE NumPratica = ") +
                                     sqlTesto(g_NumPratica),
                                 kl::RecordsetType::Snapshot);
        for (; !somme->eof(); somme->moveNext()) attivita << qint64(somme->field(0).numberValue());
    }

    kl::Transaction transazione(kl5500);
    kl5500.execute(QStringLiteral("DELETE * FROM TotaliSpeseGenerali_e_Allievi"), kl::FailOnError);
    auto tabella = kl5500.openRecordset(QStringLiteral("TotaliSpeseGenerali_e_Allievi"), kl::RecordsetType::Table);
    for (const qint64 id : attivita) {
        auto corso = kl5500.openRecordset(QStringLiteral("SELECT TipoAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, "
                                                         "AnnGest, DenCorso FROM Corsi "
                                                         "WHERE IdAttivita = ") +
                                              QString::number(id),
                                          kl::RecordsetType::Snapshot);
        if (corso->eof())
            throw kl::AppError(kl::dberr::NoCurrentRecord, kl::dbErrorDescription(kl::dberr::NoCurrentRecord),
                               QStringLiteral("CaricaTotaliSpeseGeneraliAllievi"));
        const QString generalePagato = kGenerale + QStringLiteral(" AND (") + kPagatoOrdinario + QStringLiteral(")");
        const double generale = somma(vx7310, "QuotaParteEuro", id,
                                      kGenerale + QStringLiteral(" AND ((") + kPagatoOrdinario +
                                          QStringLiteral(") OR ") + kForfait + QLatin1Char(')'));
        const double generaleNote =
            somma(vx7310, "QuotaParteEuro", id, kNotaCredito + QStringLiteral(" AND ") + kGenerale);
        const double generaleAmmesso = somma(vx7310, "RiconosciutoQuotaParte", id,
                                             QStringLiteral("(") + generalePagato + QStringLiteral(") OR ") + kForfait);
        const double generaleAmmessoNote =
            somma(vx7310, "RiconosciutoQuotaParte", id, kNotaCredito + QStringLiteral(" AND ") + kGenerale);
        const QString allieviPagati = kPagatoOrdinario + QStringLiteral(" AND ") + kAllievi;
        const double allievi = somma(vx7310, "QuotaParteEuro", id, allieviPagati);
        const double allieviAmmessi = somma(vx7310, "RiconosciutoQuotaParte", id, allieviPagati);
        const double allieviAmmessiNote =
            somma(vx7310, "RiconosciutoQuotaParte", id, kNotaCredito + QStringLiteral(" AND ") + kAllievi);

        tabella->addNew();
        tabella->setField("NumPratica", g_NumPratica);
        tabella->setField("IdAttivita", kl::Variant(id));
        for (const char* campo : {"TipoAttivita", "ProgrAttivita", "AnnoInizio", "ProgrAccorp", "AnnGest", "DenCorso"})
            tabella->setField(QLatin1String(campo), corso->field(QLatin1String(campo)));
        tabella->setField("SpeseGenerali", generale - generaleNote);
        tabella->setField("SpeseGeneraliAmmissibili", generaleAmmesso - generaleAmmessoNote);
        tabella->setField("SpeseAllievi", allievi);
        tabella->setField("SpeseAllieviAmmissibili", allieviAmmessi - allieviAmmessiNote);
        tabella->setField("TipoStampa", QStringLiteral("BOZZA"));
        tabella->update();
    }
    tabella.reset();
    transazione.commit();
}
