#pragma once

#include <QTimer>

#include <functional>
#include <memory>

namespace kl::test {

// Once the modal window W is up (its instance loaded and visible), runs
// `azione` and unloads it; `aperta` tells whether it came up. Call it just
// before the click that shows W; it gives up after 200 turns of the event
// loop.
template <class W>
void allApertura(bool& aperta, std::function<void()> azione = {}) {
    aperta = false;
    auto tentativi = std::make_shared<int>(0);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [&aperta, azione, tentativi, passo] {
        if (!W::isLoaded() || !W::instance().isVisible()) {
            if (++*tentativi < 200) QTimer::singleShot(0, *passo);
            return;
        }
        aperta = true;
        if (azione) azione();
        W::instance().unload();
    };
    QTimer::singleShot(0, *passo);
}

}  // namespace kl::test
