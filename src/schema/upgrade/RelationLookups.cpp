#include "schema/upgrade/RelationLookups.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace {

template <typename Items>
bool namedExactly(const Items& items, const QString& name) {
    for (int i = 0; i <= items.count() - 1; ++i) {
        if (items[i]->name() == name) return true;
    }
    return false;
}

void reportLookupError(const QString& procedure, const kl::AppError& e) {
    kl::MsgBox(QStringLiteral("Errore in ") + procedure + QStringLiteral(" - ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description(),
               kl::vbCritical, kl::upgrade::kTitoloKL5500);
}

}  // namespace

bool EsisteRelazione(const QString& nomeRelazione) {
    try {
        return namedExactly(g_dbKL5500->relations(), nomeRelazione);
    } catch (const kl::AppError& e) {
        reportLookupError(QStringLiteral("EsisteRelazione"), e);
        return false;
    }
}

bool EsisteQuery(const QString& nomeQuery) {
    try {
        return namedExactly(g_dbKL5500->queryDefs(), nomeQuery);
    } catch (const kl::AppError& e) {
        reportLookupError(QStringLiteral("EsisteQuery"), e);
        return false;
    }
}

QString LeggiNomeRelazione(const QString& ext_Table, const QString& ext_ForeignTable) {
    const kl::Relations relations = g_dbKL5500->relations();
    for (const auto& relation : relations) {
        if (relation->foreignTable() == ext_ForeignTable && relation->table() == ext_Table) return relation->name();
    }
    return QString();
}
