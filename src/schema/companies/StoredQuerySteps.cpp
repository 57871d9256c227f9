#include "schema/companies/StoredQuerySteps.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace kl::schema::companies {

bool queryExistsExactly(Database& db, const QString& name) {
    db.queryDefs().refresh();
    return kl::upgrade::hasQuery(db, name);
}

void createQueryWhenMissing(Database& db, const QString& name, const QString& sql) {
    if (queryExistsExactly(db, name)) return;
    db.createQueryDef(name, sql);
    db.queryDefs().refresh();
}

void reportStepError(const QString& prefix, const AppError& error) {
    logError(error, prefix);
    MsgBox(prefix + error.numberAndDescription(), vbOKOnly);
}

}  // namespace kl::schema::companies
