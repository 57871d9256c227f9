#include "schema/companies/CheckListSteps.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "schema/companies/CheckListLayouts.h"
#include "schema/companies/TrappedCreation.h"

using namespace kl::schema::companies;

namespace check_list_steps_detail {

bool create(const kl::schema::TableDef& table) {
    try {
        return createReportingResult(databaseAperto(g_dbKL5500), table);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Crea_") + table.name);
        return false;
    }
}

}  // namespace check_list_steps_detail

bool Crea_CorsiCheckList() { return check_list_steps_detail::create(corsiCheckList()); }

bool Crea_CorsiNumCheckList() { return check_list_steps_detail::create(corsiNumCheckList()); }

bool Crea_OperazioneCheckList() { return check_list_steps_detail::create(operazioneCheckList()); }

bool Crea_OperazioneNumCheckList() { return check_list_steps_detail::create(operazioneNumCheckList()); }
