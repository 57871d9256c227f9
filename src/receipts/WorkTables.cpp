#include "receipts/WorkTables.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

void EliminaTabellaTemp(const QString& nome) {
    kl::Database& db = databaseAperto(g_dbVX7310);
    kl::TableDefs tabelle = db.tableDefs();
    tabelle.refresh();
    for (const auto& tabella : tabelle) {
        if (tabella->name() == nome) {
            tabelle.remove(nome);
            break;
        }
    }
    db.tableDefs().refresh();
}
