#include "core/DatabaseHandles.h"

#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"

kl::Database& databaseAperto(const std::shared_ptr<kl::Database>& handle) {
    if (!handle || !handle->isOpen()) kl::raiseDbError(kl::dberr::ObjectInvalid);
    return *handle;
}

std::unique_ptr<kl::Recordset> snapshotAperto(const std::shared_ptr<kl::Database>& handle, const QString& sql) {
    return databaseAperto(handle).openRecordset(sql, kl::RecordsetType::Snapshot);
}
