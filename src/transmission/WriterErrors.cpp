#include "transmission/WriterErrors.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"

bool ScritturaConErroriPropri(const std::function<void()>& scrittura) {
    try {
        scrittura();
        return true;
    } catch (const kl::AppError& e) {
        kl::logError(e);
        kl::MsgBox(e.numberAndDescription());
        return false;
    }
}
