#include "core/windows/EnterKey.h"

#include "platform/ui/Guarded.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

class TastoInvio : public QObject {
public:
    TastoInvio(QObject* casella, std::function<void()> azione) : QObject(casella), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(oggetto, evento);
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto != Qt::Key_Return && tasto != Qt::Key_Enter) return false;
        kl::guarded(azione_);
        return true;
    }

private:
    std::function<void()> azione_;
};

}  // namespace

void AlTastoInvio(QWidget* casella, std::function<void()> azione) {
    casella->installEventFilter(new TastoInvio(casella, std::move(azione)));
}
