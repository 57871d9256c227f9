#pragma once

#include "platform/ui/widgets/Window.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace kl::test {

// Answers every modal window W that opens while it lives: runs `azione` on
// it (a confirmation, or nothing) and closes it from its title bar if still
// open; keeps, for each opening, the text of its label `etichetta` (the
// person it showed).
template <class W>
class RispostaModale {
public:
    explicit RispostaModale(std::function<void(W&)> azione = {}, QString etichetta = QStringLiteral("LblCognome"))
        : azione_(std::move(azione)), etichetta_(std::move(etichetta)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!W::isLoaded() || !W::instance().isVisible()) return;
            W& w = W::instance();
            mostrati << w.template control<QLabel>(etichetta_)->text();
            if (azione_) azione_(w);
            if (W::isLoaded()) w.unload(kl::UnloadMode::FormControlMenu);
        });
        timer_.start(0);
    }
    QStringList mostrati;

private:
    std::function<void(W&)> azione_;
    QString etichetta_;
    QTimer timer_;
};

}  // namespace kl::test
