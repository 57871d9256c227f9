#include "schema/upgrade/SupportTables.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/SchemaDefs.h"
#include "schema/DatabaseCreator.h"
#include "schema/upgrade/CoreTableCreation.h"
#include "schema/upgrade/UpgradeSupport.h"

using namespace kl::schema;
using kl::upgrade::hasQuery;
using kl::upgrade::hasTable;

namespace support_tables_detail {

FieldDef keyText(const QString& name, int size) { return FieldDef{name, Text, size, false, false, {}, false}.req(); }

TableDef praticaRata() {
    return {QStringLiteral("Pratica_Rata"),
            {
                keyText(QStringLiteral("GrupOpe"), 1),
                longInt(QStringLiteral("Operatore")).req(),
                keyText(QStringLiteral("AnnGest"), 4),
                keyText(QStringLiteral("NumPratica"), 20),
                keyText(QStringLiteral("TipoRata"), 1),
                longInt(QStringLiteral("ProgrRata")).req(),
                longInt(QStringLiteral("PercRata")),
                dbl(QStringLiteral("ImportoRata")),
                dbl(QStringLiteral("TotaleProgrAnticipo")),
                date(QStringLiteral("DataStampaMandato")),
                date(QStringLiteral("DataPagamento")),
                text(QStringLiteral("NumProtocollo"), 20),
            },
            {primaryKey({QStringLiteral("GrupOpe"), QStringLiteral("Operatore"), QStringLiteral("AnnGest"),
                         QStringLiteral("NumPratica"), QStringLiteral("TipoRata"), QStringLiteral("ProgrRata")})}};
}

TableDef stampaVAP() { return {QStringLiteral("StampaVA_P"), {integer(QStringLiteral("VA"))}, {}}; }

bool createWhenMissing(const TableDef& table) {
    kl::Database& db = *g_dbKL5500;
    if (!hasTable(db, table.name)) {
        kl::Transaction transaction(db);
        kl::schema::appendTableThenIndexes(db, table);
        transaction.commit();
    }
    return hasTable(db, table.name);
}

void removeTable(kl::Database& db, const QString& name) {
    kl::TableDefs tables = db.tableDefs();
    tables.remove(name);
}

}  // namespace support_tables_detail

using namespace support_tables_detail;

bool Crea_Pratica_Rata() {
    return kl::upgrade::runTrappedStep(QStringLiteral("Crea_Pratica_Rata"),
                                       [] { return createWhenMissing(praticaRata()); });
}

bool Crea_StampaVA_P() {
    return kl::upgrade::runTrappedStep(QStringLiteral("Crea_StampaVA_P"),
                                       [] { return createWhenMissing(stampaVAP()); });
}

bool Elimina_DirettiveAmmesse() {
    return kl::upgrade::runTrappedStep(QStringLiteral("Elimina_DirettiveAmmesse"), [] {
        kl::Database& db = *g_dbKL5500;
        if (hasTable(db, QStringLiteral("DirettiveAmmesse"))) removeTable(db, QStringLiteral("DirettiveAmmesse"));
        return true;
    });
}

bool Elimina_Centri_di_Costo_Spese_Corr() {
    return kl::upgrade::runTrappedStep(QStringLiteral("Elimina_Centri_di_Costo_Spese_Corr"), [] {
        kl::Database& db = *g_dbKL5500;
        const QString name = QStringLiteral("Centri_di_Costo_Spese_Corr");
        if (!hasTable(db, name)) return true;
        removeTable(db, name);
        db.tableDefs().refresh();
        return !hasTable(db, name);
    });
}

void EliminaQueriesVuoto() {
    kl::upgrade::runTrappedStep(QStringLiteral("EliminaQueriesVuoto"), [] {
        kl::Database& db = *g_dbKL5500;
        for (const QString& name : {QStringLiteral("QryAllCorsi_StVuoto"), QStringLiteral("QryDocCorsi_StVuoto")}) {
            if (hasQuery(db, name)) {
                kl::QueryDefs queries = db.queryDefs();
                queries.remove(name);
            }
        }
        return true;
    });
}
