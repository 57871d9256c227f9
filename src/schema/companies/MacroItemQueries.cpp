#include "schema/companies/MacroItemQueries.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "schema/companies/StoredQuerySteps.h"

using namespace kl::schema::companies;

namespace macro_item_queries_detail {

// The text of the query over one of the two maturato tables.
QString macroItemSql(const QString& table) {
    return QStringLiteral(
               "SELECT %1.IdAttivita, %1.Cod_Gruppo_M, %1.Cod_Spesa_M,"
               " Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve, %1.Tot_Spesa "
               " FROM %1 INNER JOIN Centri_di_Costo_Spese ON (%1.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa)"
               " AND (%1.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo);")
        .arg(table);
}

bool createMacroItemQuery(const QString& name, const QString& sql) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        createQueryWhenMissing(db, name, sql);
        return queryExistsExactly(db, name);
    } catch (const kl::AppError& e) {
        reportStepError(QStringLiteral("Errore in Crea_") + name + QStringLiteral(" - "), e);
        return false;
    }
}

}  // namespace macro_item_queries_detail

QString qryMacrovociAttivitaSql() { return macro_item_queries_detail::macroItemSql("TblMaturatiAttivita"); }

QString qryMacrovociAziendeSql() { return macro_item_queries_detail::macroItemSql("TblMaturatiAziende"); }

bool Crea_QryMacrovociAttivita() {
    return macro_item_queries_detail::createMacroItemQuery("QryMacrovociAttivita", qryMacrovociAttivitaSql());
}

bool Crea_QryMacrovociAziende() {
    return macro_item_queries_detail::createMacroItemQuery("QryMacrovociAziende", qryMacrovociAziendeSql());
}
