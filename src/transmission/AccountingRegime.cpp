#include "transmission/AccountingRegime.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

QString LeggiRegimeContabile() {
    try {
        const auto rs =
            databaseAperto(g_dbVX7310)
                .openRecordset(QStringLiteral("SELECT RegimeContabile FROM Operatore"), kl::RecordsetType::Snapshot);
        const kl::Variant regime = rs->field(u"RegimeContabile");
        rs->close();
        return regime.isNull() ? QString() : kl::CStr(regime);
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription(), kl::vbCritical, QStringLiteral("Regime contabile non determinabile."));
        kl::MsgBox(QStringLiteral("Impossibile proseguire. L'applicativo verrà terminato."));
        kl::EndProgram();
    }
}
