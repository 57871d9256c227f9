#include "maintenance/ForcedClosingRecords.h"

#include "core/PeriodRegisters.h"
#include "platform/base/AppError.h"

void ForzaStampaTrasmissioneChiusura(const QString& NumPratica, int AnnoSolare) {
    try {
        RegistraStampaTrasmissioneChiusura(NumPratica, AnnoSolare);
    } catch (const kl::AppError&) {
        // A developer's shortcut: a failure leaves the records as they were.
    }
}
