#include "StatementRows.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

QStringList righeTesto(const QString& select) {
    QStringList righe;
    auto rs = g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList celle;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const kl::Variant v = rs->field(i);
            if (v.isNull())
                celle << QStringLiteral("<null>");
            else if (v.isNumber())
                celle << QString::number(kl::CDbl(v), 'g', 15);
            else
                celle << kl::CStr(v);
        }
        righe << celle.join(u'|');
    }
    return righe;
}
