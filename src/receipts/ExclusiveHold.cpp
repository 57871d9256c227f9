#include "receipts/ExclusiveHold.h"

#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"

namespace exclusive_hold {

void riapriCondivisa() noexcept {
    try {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    } catch (const kl::AppError& e) {
        kl::guarded([&] { kl::MsgBox(e.numberAndDescription(), kl::vbCritical); });
    }
}

}  // namespace exclusive_hold

TenutaEsclusivaVX7310::TenutaEsclusivaVX7310() {
    if (!VerificaAperturaDB()) {
        exclusive_hold::riapriCondivisa();
        return;
    }
    try {
        db_.emplace();
    } catch (...) {
        ChiudiConnessioneVX7310();
        exclusive_hold::riapriCondivisa();
        throw;
    }
    ChiudiConnessioneVX7310();
}

TenutaEsclusivaVX7310::~TenutaEsclusivaVX7310() {
    db_.reset();
    exclusive_hold::riapriCondivisa();
}
