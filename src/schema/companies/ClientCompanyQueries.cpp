#include "schema/companies/ClientCompanyQueries.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "schema/companies/StoredQuerySteps.h"

using namespace kl::schema::companies;

namespace client_company_queries_detail {

const QString kCommittenti = QStringLiteral("QryCommittentiCorsi");
const QString kDichiarazioni = QStringLiteral("QryAziendeCorsiDichiarazioni_Provvi");

// Every column of the work copy in its table order, then the company's
// approved data; AzCompSubCodice comes once from each table.
const char* const kDichiarazioniColumns =
    "SELECT AziendeCorsiDichiarazioni_Provvi.IdAttivita, AziendeCorsiDichiarazioni_Provvi.AnnoSolare, "
    "AziendeCorsiDichiarazioni_Provvi.Quadrimestre, AziendeCorsiDichiarazioni_Provvi.AzIpAddress, "
    "AziendeCorsiDichiarazioni_Provvi.AzCodice, AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice, "
    "AziendeCorsiDichiarazioni_Provvi.NumAllievi, AziendeCorsiDichiarazioni_Provvi.ContribPubblico, "
    "AziendeCorsiDichiarazioni_Provvi.ContribPrivato, AziendeCorsiDichiarazioni_Provvi.CostoTotale, "
    "AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, AziendeCorsi.AzCompSubCodice, "
    "AziendeCorsi.AzCompDenominazione, AziendeCorsi.PercMinPrivato ";

}  // namespace client_company_queries_detail

using namespace client_company_queries_detail;

QString qryCommittentiCorsiSql() {
    return QStringLiteral(
        "SELECT DISTINCT AziendeCorsi.IdAttivita, AziendeCorsi.AzIpAddress, AziendeCorsi.AzCodice, "
        "AziendeCorsi.AzCompSubCodice, AziendeCorsi.AzGruppoOperatore, AziendeCorsi.AzCodOperatore, "
        "AziendeCorsi.AzCompDenominazione FROM AziendeCorsi;");
}

QString qryAziendeCorsiDichiarazioniProvviFirstSql() {
    return QString::fromLatin1(kDichiarazioniColumns) +
           QStringLiteral(
               "FROM AziendeCorsiDichiarazioni_Provvi INNER JOIN AziendeCorsi ON "
               "(AziendeCorsiDichiarazioni_Provvi.AzCodice = AziendeCorsi.AzCodice) AND "
               "(AziendeCorsiDichiarazioni_Provvi.AzIpAddress = AziendeCorsi.AzIpAddress) AND "
               "(AziendeCorsiDichiarazioni_Provvi.IdAttivita = AziendeCorsi.IdAttivita) "
               "WHERE StatoAvanzamento=18;");
}

QString qryAziendeCorsiDichiarazioniProvviSql() {
    return QString::fromLatin1(kDichiarazioniColumns) +
           QStringLiteral(
               "FROM AziendeCorsiDichiarazioni_Provvi INNER JOIN AziendeCorsi ON "
               "(AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice = AziendeCorsi.AzCompSubCodice) AND "
               "(AziendeCorsiDichiarazioni_Provvi.IdAttivita = AziendeCorsi.IdAttivita) AND "
               "(AziendeCorsiDichiarazioni_Provvi.AzIpAddress = AziendeCorsi.AzIpAddress) AND "
               "(AziendeCorsiDichiarazioni_Provvi.AzCodice = AziendeCorsi.AzCodice) "
               "WHERE (((AziendeCorsi.StatoAvanzamento)=18));");
}

void Crea_QryCommittentiCorsi(bool& ok) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        createQueryWhenMissing(db, kCommittenti, qryCommittentiCorsiSql());
        ok = queryExistsExactly(db, kCommittenti);
    } catch (const kl::AppError& e) {
        reportStepError(QStringLiteral("Errore in QryCommittentiCorsi - "), e);
        ok = false;
    }
}

void Crea_QryAziendeCorsiDichiarazioni_Provvi(bool& ok) {
    try {
        createQueryWhenMissing(databaseAperto(g_dbKL5500), kDichiarazioni,
                               qryAziendeCorsiDichiarazioniProvviFirstSql());
        ok = true;
    } catch (const kl::AppError& e) {
        reportStepError(QStringLiteral("Errore in QryAziendeCorsiDichiarazioni_Provvi - "), e);
        ok = false;
    }
}

void Correggi_QryAziendeCorsiDichiarazioni_Provvi(bool& ok) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::QueryDefs queries = db.queryDefs();
        queries[kDichiarazioni]->setSql(qryAziendeCorsiDichiarazioniProvviSql());
        queries.refresh();
        ok = true;
    } catch (const kl::AppError& e) {
        reportStepError(QStringLiteral("Errore in Correggi_QryAziendeCorsiDichiarazioni_Provvi - "), e);
        ok = false;
    }
}
