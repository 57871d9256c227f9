#include "core/ReceiptsPathWindow.h"

namespace {

std::function<void()>& finestraPercorso() {
    static std::function<void()> mostra;
    return mostra;
}

}  // namespace

void ImpostaFinestraPercorsoVX7310(std::function<void()> mostra) { finestraPercorso() = std::move(mostra); }

void MostraFinestraPercorsoVX7310() {
    if (finestraPercorso()) finestraPercorso()();
}
