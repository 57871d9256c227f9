#include "platform/ui/widgets/Forms.h"

#include <QPointer>

namespace kl {

namespace {

QList<Window*>& windows() {
    static QList<Window*> list;
    return list;
}

QPointer<Window>& lastActive() {
    static QPointer<Window> window;
    return window;
}

}  // namespace

QList<Window*> Forms::loaded() { return windows(); }

int Forms::count() { return static_cast<int>(windows().size()); }

Window* Forms::find(const QString& className) {
    for (Window* w : windows())
        if (QLatin1String(w->metaObject()->className()) == className) return w;
    return nullptr;
}

Window* Forms::active() {
    Window* w = lastActive();
    return w && !w->isUnloaded() && w->isVisible() ? w : nullptr;
}

bool Forms::unloadAll(UnloadMode mode) {
    const QList<Window*> order = windows();
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        QPointer<Window> w = *it;
        // A window's Unload may unload others: those are gone already.
        if (!w || w->isUnloaded() || !windows().contains(w.data())) continue;
        if (!w->unload(mode)) return false;
    }
    return true;
}

void Forms::add(Window* window) {
    if (!windows().contains(window)) windows().append(window);
}

void Forms::remove(Window* window) {
    windows().removeAll(window);
    if (lastActive() == window) lastActive() = nullptr;
}

void Forms::setActive(Window* window) { lastActive() = window; }

Window* Forms::lastActivated() { return lastActive(); }

}  // namespace kl
