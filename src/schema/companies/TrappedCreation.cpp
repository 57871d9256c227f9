#include "schema/companies/TrappedCreation.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "schema/companies/TableCreation.h"

namespace kl::schema::companies {

bool createReportingResult(Database& db, const TableDef& table) {
    try {
        createTables(db, {table});
        return true;
    } catch (const AppError& e) {
        logError(e, QStringLiteral("Crea_") + table.name);
        return false;
    }
}

bool createWithDebugRetry(Database& db, const TableDef& table) {
    DebugRetry retry(QStringLiteral("resume"));
    retry.onError([](const AppError& e) { MsgBox(e.numberAndDescription(), vbOKOnly); });
    return retry.run([&] { createTables(db, {table}); });
}

}  // namespace kl::schema::companies
