#include "rendiconto/companies/RecognitionWorkCopies.h"

#include "calc/MaturatoGridTable.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace recognition_work_copies {

double numeroCopie(const QString& select) {
    const auto rs = g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
    return rs->eof() ? 0 : CampoInNumero(rs->field(0));
}

}  // namespace recognition_work_copies

using namespace recognition_work_copies;

bool EsisteRiconosciutoAttivita(qint32 IdAttivita) {
    return numeroCopie(QStringLiteral("SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = %1").arg(IdAttivita)) > 0;
}

void CreaAziendeCorsi60ProvviRiconosciuto(qint32 IdAttivita) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("UPDATE AziendeCorsi INNER JOIN AziendeCorsiDichiarazioni ON (AziendeCorsi.IdAttivita = "
                              "AziendeCorsiDichiarazioni.IdAttivita) AND (AziendeCorsi.AzIpAddress = "
                              "AziendeCorsiDichiarazioni.AzIpAddress) AND (AziendeCorsi.AzCodice = "
                              "AziendeCorsiDichiarazioni.AzCodice) AND (AziendeCorsi.AzCompSubCodice = "
                              "AziendeCorsiDichiarazioni.AzCompSubCodice) SET AziendeCorsi.NumAllievi = "
                              "AziendeCorsiDichiarazioni.NumAllievi WHERE AziendeCorsi.StatoAvanzamento = 60 AND "
                              "AziendeCorsiDichiarazioni.Quadrimestre = 60 AND AziendeCorsiDichiarazioni.IdAttivita "
                              "= %1")
                   .arg(IdAttivita),
               kl::FailOnError);
    CreaAziendeCorsi60Provvi(IdAttivita, OrdineAziende::Chiave);
    transazione.commit();
}

bool EsistonoPiuAziende(qint32 IdAttivita) {
    return numeroCopie(
               QStringLiteral("SELECT Count(*) FROM AziendeCorsi40_Provvi WHERE IdAttivita = %1").arg(IdAttivita)) > 1;
}

void SvuotaCopieRiconosciuto() {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    for (const char* tabella : {"RiconosciutiAttivita_Provvi", "RiconosciutiAzienda_Provvi",
                                "TblMaturatiParzialiAttivita", "TblMaturatiParzialiAziende"})
        db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella), kl::FailOnError);
    transazione.commit();
}

double TotaleRideterminatoAziende(qint32 IdAttivita) {
    CreaTabGrdMaturatoQR(QStringLiteral("TabGrdMaturatoQR"));
    return numeroCopie(
        QStringLiteral("SELECT Sum(T.Tot_SpesaPieno) FROM TabGrdMaturatoQR AS T WHERE T.IdAttivita = %1 AND "
                       "T.Periodo = 60 AND EXISTS (SELECT M.Cod_Gruppo FROM Cdc_Ms_Azienda AS M WHERE "
                       "M.Cod_Gruppo = T.Cod_Gruppo AND M.Cod_Spesa = T.Cod_Spesa AND M.CodDiret = %2 AND "
                       "M.AnnGest = %3)")
            .arg(IdAttivita)
            .arg(g_CodDiret)
            .arg(sqlTesto(g_AnnGest)));
}
