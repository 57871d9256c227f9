#include "ChecksFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

ChecksFixture::ChecksFixture() { program.upgradedStructure(); }

namespace {

kl::Variant firstValue(kl::Database& db, const QString& select) {
    const auto rs = db.openRecordset(select, kl::RecordsetType::Snapshot);
    return rs->field(0);
}

}  // namespace

kl::Variant ChecksFixture::localValue(const QString& select) { return firstValue(*g_dbKL5500, select); }

kl::Variant ChecksFixture::receiptsValue(const QString& select) { return firstValue(*program.openReceipts(), select); }
