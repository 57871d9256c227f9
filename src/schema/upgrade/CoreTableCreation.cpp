#include "schema/upgrade/CoreTableCreation.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace kl::upgrade {

bool runTrappedStep(const QString& step, const std::function<bool()>& body) {
    try {
        return body();
    } catch (const AppError& e) {
        logError(e, step);
        MsgBox(QStringLiteral("Errore in ") + step + QStringLiteral(" - ") + e.numberAndDescription(), vbOKOnly);
        return false;
    }
}

}  // namespace kl::upgrade
