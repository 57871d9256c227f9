#include "rendiconto/InstallationOwner.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

kl::Variant primoValore(const QString& selezione) {
    const auto rs = g_dbKL5500->openRecordset(selezione, kl::RecordsetType::Snapshot);
    const kl::Variant valore = rs->field(0);
    rs->close();
    return valore;
}

}  // namespace

QString LeggiGrupOpeInstallazione() {
    return kl::CStr(primoValore(QStringLiteral("Select GrupOpe from Installazione")));
}

qint32 LeggiOperatoreInstallazione() {
    return kl::CLng(primoValore(QStringLiteral("Select Operatore from Installazione")));
}
