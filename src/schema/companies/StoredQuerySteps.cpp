#include "schema/companies/StoredQuerySteps.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace kl::schema::companies {

bool queryExistsExactly(Database& db, const QString& name) {
    QueryDefs queries = db.queryDefs();
    queries.refresh();
    for (int i = 0; i < queries.count(); ++i) {
        if (queries[i]->name() == name) return true;
    }
    return false;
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
