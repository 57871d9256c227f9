#include "selection/windows/SelectorActivation.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Window.h"

#include <QWidget>

#include <utility>

SelectorActivation::SelectorActivation(std::function<void()> steps) : steps_(std::move(steps)) {}

void SelectorActivation::shown() {
    if (started_) return;
    started_ = true;
    run();
}

int SelectorActivation::showModal(kl::Window& window, const std::function<void()>& afterClose) {
    const int result = window.showModal();
    if (afterClose) afterClose();
    run();
    return result;
}

void SelectorActivation::run() {
    started_ = true;
    if (running_) {
        pending_ = true;
        return;
    }
    running_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    do {
        pending_ = false;
        steps_();
    } while (pending_);
}

bool RiapriSeRichiesto(const std::function<void()>& conferma, bool saltaCopiaOre) {
    if (!g_RiapriConsuntivo) return false;
    g_RiapriConsuntivo = false;
    g_RiaperturaAutomatica = true;
    if (saltaCopiaOre) g_SaltaCopiaOre = true;
    conferma();
    return true;
}

void FineCaricamentoSelettore(const QList<QWidget*>& rigaComponente) {
    for (QWidget* controllo : rigaComponente) controllo->setVisible(!g_DirettivaMultiop);
    g_PrimaAttivazioneAnagrafe = true;
    g_RiapriConsuntivo = false;
    g_RiaperturaAutomatica = false;
}
