#include "receipts/ReceiptsHold.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

#include <utility>

PresaEsclusivaVX7310::PresaEsclusivaVX7310(PresaEsclusivaVX7310&& altra) noexcept
    : presa_(std::exchange(altra.presa_, nullptr)) {}

PresaEsclusivaVX7310& PresaEsclusivaVX7310::operator=(PresaEsclusivaVX7310&& altra) noexcept {
    if (this != &altra) {
        rilascia();
        presa_ = std::exchange(altra.presa_, nullptr);
    }
    return *this;
}

PresaEsclusivaVX7310::~PresaEsclusivaVX7310() { rilascia(); }

void PresaEsclusivaVX7310::prendiDalControllo() {
    rilascia();
    presa_ = std::exchange(g_cnVX7310, nullptr);
}

void PresaEsclusivaVX7310::rilascia() noexcept {
    if (!presa_) return;
    try {
        if (presa_->isOpen()) presa_->close();
    } catch (...) {
        // Closing an idle handle lets its lock go whatever else fails.
    }
    presa_.reset();
}
