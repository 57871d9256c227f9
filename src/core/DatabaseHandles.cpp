#include "core/DatabaseHandles.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"

kl::Database& databaseAperto(const std::shared_ptr<kl::Database>& handle) {
    if (!handle || !handle->isOpen()) kl::raiseDbError(kl::dberr::ObjectInvalid);
    return *handle;
}

std::unique_ptr<kl::Recordset> snapshotAperto(const std::shared_ptr<kl::Database>& handle, const QString& sql) {
    return databaseAperto(handle).openRecordset(sql, kl::RecordsetType::Snapshot);
}

void ChiudiBasiDatiProgramma() {
    for (std::shared_ptr<kl::Database>* handle : {&g_dbKL5500, &g_cnVX7310, &g_dbVX7310}) {
        try {
            if (*handle) (*handle)->close();
        } catch (const kl::AppError& error) {
            kl::logError(error, QStringLiteral("ChiudiBasiDatiProgramma"));
        }
        handle->reset();
    }
}
