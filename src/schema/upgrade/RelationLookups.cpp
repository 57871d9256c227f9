#include "schema/upgrade/RelationLookups.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace {

// The open local database; 91 when the program holds none.
kl::Database& localDatabase() {
    if (!g_dbKL5500) throw kl::AppError(91, kl::standardErrorDescription(91));
    return *g_dbKL5500;
}

void reportLookupError(const QString& procedure, const kl::AppError& e) {
    kl::MsgBox(QStringLiteral("Errore in ") + procedure + QStringLiteral(" - ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description(),
               kl::vbCritical, kl::upgrade::kTitoloKL5500);
}

}  // namespace

bool EsisteRelazione(const QString& nomeRelazione) {
    try {
        return kl::upgrade::hasRelation(localDatabase(), nomeRelazione);
    } catch (const kl::AppError& e) {
        reportLookupError(QStringLiteral("EsisteRelazione"), e);
        return false;
    }
}

bool EsisteQuery(const QString& nomeQuery) {
    try {
        return kl::upgrade::hasQuery(localDatabase(), nomeQuery);
    } catch (const kl::AppError& e) {
        reportLookupError(QStringLiteral("EsisteQuery"), e);
        return false;
    }
}

QString LeggiNomeRelazione(const QString& ext_Table, const QString& ext_ForeignTable) {
    const kl::Relations relations = localDatabase().relations();
    for (const auto& relation : relations) {
        if (relation->foreignTable() == ext_ForeignTable && relation->table() == ext_Table) return relation->name();
    }
    return QString();
}
