#include "schema/companies/ControlReportSteps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "schema/companies/ControlLayouts.h"
#include "schema/companies/TableCreation.h"
#include "schema/companies/TrappedCreation.h"

using namespace kl::schema::companies;

namespace control_report_steps_detail {

bool createWithRetry(const kl::schema::TableDef& table) {
    try {
        return createWithDebugRetry(databaseAperto(g_dbKL5500), table);
    } catch (const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription(), kl::vbOKOnly);
        return false;
    }
}

}  // namespace control_report_steps_detail

void Crea_Verbali() { createWhenMissing(databaseAperto(g_dbKL5500), verbali()); }

void Crea_Caratteristiche() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    if (tableExistsIgnoringCase(db, QStringLiteral("Caratteristiche"))) return;
    createMissingOfGroup(db, {caratteristiche(), caratteristicheDecurtazioni()});
}

bool Crea_VerbaleSvincoloSaldo() { return control_report_steps_detail::createWithRetry(verbaleSvincoloSaldo()); }

bool CreaStampaVerbaleControlliDPS() {
    return control_report_steps_detail::createWithRetry(stampaVerbaleControlliDPS());
}
