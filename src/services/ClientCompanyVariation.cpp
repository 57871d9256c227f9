#include "services/ClientCompanyVariation.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

QString numeroAzienda(kl::Recordset& rs, const char16_t* colonna) {
    const kl::Variant v = rs.field(colonna);
    return v.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(v));
}

bool trovaRighe(const QString& tabella, const QString& criterio) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") + criterio,
                                 kl::RecordsetType::Snapshot);
    return !rs->eof();
}

}  // namespace

QString CriterioChiaveAzienda(kl::Recordset& rs) {
    return QStringLiteral("IdAttivita = ") + numeroAzienda(rs, u"IdAttivita") + QStringLiteral(" AND AzIpAddress = ") +
           sqlTesto(kl::CStr(rs.field(u"AzIpAddress"))) + QStringLiteral(" AND AzCodice = ") +
           numeroAzienda(rs, u"AzCodice") + QStringLiteral(" AND AzCompSubCodice = ") +
           numeroAzienda(rs, u"AzCompSubCodice");
}

bool EsistonoAziendeNuove() {
    auto provvi =
        databaseAperto(g_dbKL5500).openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Snapshot);
    for (; !provvi->eof(); provvi->moveNext())
        if (!trovaRighe(QStringLiteral("AziendeCorsi"), CriterioChiaveAzienda(*provvi))) return true;
    return false;
}

void EliminaInstantaneaAziende() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    auto tabelle = db.tableDefs();
    tabelle.refresh();
    if (tabelle.contains(QStringLiteral("TempAziendeCorsi")))
        db.execute(QStringLiteral("DROP TABLE TempAziendeCorsi"), kl::FailOnError);
}

void CreaInstantaneaAziende(const QString& AnnGest, const QString& NumPratica) {
    EliminaInstantaneaAziende();
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("SELECT * INTO TempAziendeCorsi FROM AziendeCorsi WHERE AnnGest = ") +
                     sqlTesto(AnnGest) + QStringLiteral(" AND NumPratica = ") + sqlTesto(NumPratica) +
                     QStringLiteral(" AND StatoAvanzamento = 18"),
                 kl::FailOnError);
}

bool EsistonoAziendeNonPiuPresenti(const QString& AnnGest, const QString& NumPratica) {
    try {
        CreaInstantaneaAziende(AnnGest, NumPratica);
        bool mancante = false;
        {
            auto istantanea = databaseAperto(g_dbKL5500)
                                  .openRecordset(QStringLiteral("TempAziendeCorsi"), kl::RecordsetType::Snapshot);
            for (; !istantanea->eof() && !mancante; istantanea->moveNext())
                mancante = !trovaRighe(QStringLiteral("AziendeCorsi_Provvi"), CriterioChiaveAzienda(*istantanea));
        }
        EliminaInstantaneaAziende();
        return mancante;
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription());
        throw;
    }
}
