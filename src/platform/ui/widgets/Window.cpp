#include "platform/ui/widgets/Window.h"

#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/ModalExec.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/ui/widgets/WindowHelp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace kl {

namespace {

// The original's numbers for a window used after its unloading and for a
// control that is not there.
constexpr int ObjectUnloaded = 364;
constexpr int ControlArrayElementMissing = 340;
constexpr int ControlNotFound = 730;

QPushButton* buttonWith(const QWidget& window, bool (*test)(const QPushButton&)) {
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (test(*b) && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

}  // namespace

Window::Window(QWidget* parent) : QDialog(parent) {}

Window::~Window() { Forms::remove(this); }

int Window::showModal() {
    if (unloaded_)
        throw AppError(ObjectUnloaded, QStringLiteral("L'oggetto è stato scaricato"),
                       QLatin1String(metaObject()->className()));
    // The activation runs while the window is being shown, before the modal
    // loop starts, and may unload the window (one that closes itself when it
    // has nothing to offer). The loop is entered only for a window still up:
    // entered after the unloading, it would wait for ever for a window that
    // is gone.
    // A window whose Activate, or a handler run while it waited, ended the
    // program stops its opener too.
    setWindowModality(Qt::ApplicationModal);
    setResult(QDialog::Rejected);
    const QPointer<Window> guard(this);
    show();
    if (guard && activatedOnScreen_) activate();
    stopIfProgramEnded();
    if (!guard) return QDialog::Rejected;
    if (unloaded_ || !isVisible()) return result();
    const int answer = execModal(*this);
    stopIfProgramEnded();
    return answer;
}

void Window::showModeless() {
    if (unloaded_)
        throw AppError(ObjectUnloaded, QStringLiteral("L'oggetto è stato scaricato"),
                       QLatin1String(metaObject()->className()));
    const QPointer<Window> guard(this);
    show();
    if (guard && activatedOnScreen_) activate();
    stopIfProgramEnded();  // its Activate ended the program
    if (!guard) return;
    raise();
    activateWindow();
}

namespace {

// Option buttons exclude each other within the container that holds them,
// never across containers. Qt's own exclusivity counts every option button
// under the same parent, nested ones included: clicking a chosen option
// beside a panel that holds another chosen option would clear it.
void groupOptionsByContainer(QWidget& window) {
    QHash<QWidget*, QButtonGroup*> groups;
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (!option->autoExclusive() || option->group() || !option->parentWidget()) continue;
        QButtonGroup*& group = groups[option->parentWidget()];
        if (!group) group = new QButtonGroup(option->parentWidget());
        group->addButton(option);
    }
}

}  // namespace

void Window::load() {
    groupOptionsByContainer(*this);
    Forms::add(this);
    try {
        const Running running(*this);
        onLoad();
    } catch (...) {
        Forms::remove(this);
        unloaded_ = true;
        delete this;
        throw;
    }
    loaded_ = true;
}

void Window::activate() {
    if (unloaded_ || Forms::lastActivated() == this) return;
    Forms::setActive(this);
    const Running running(*this);
    guarded([this] {
        if (activatedOnScreen_) waitOnScreen();
        // Closed by the user while it waited for the screen.
        if (!unloaded_ && isVisible()) onActivate();
    });
}

void Window::waitOnScreen() {
    Clock& c = clock();
    const qint64 end = c.monotonicMs() + kOnScreenWaitMs;
    for (;;) {
        const QWindow* native = windowHandle();
        if (!native || !isVisible() || native->isExposed() || c.monotonicMs() >= end) return;
        DoEvents();
        if (!windowHandle() || !windowHandle()->isExposed()) c.sleep(5);
    }
}

bool Window::unload(UnloadMode mode) {
    if (unloaded_) return true;
    // QueryUnload or Unload asking for the unloading again: the first one
    // decides.
    if (unloading_) return false;
    unloading_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{unloading_};
    bool cancel = false;
    onQueryUnload(cancel, mode);
    if (cancel || !unloadChildren(mode)) return false;
    try {
        onUnload(cancel);
    } catch (const ProgramEnded&) {
        // An Unload that ends the program (the main menu's) still leaves
        // the window unloaded.
        finishUnload();
        throw;
    }
    if (cancel) return false;
    finishUnload();
    return true;
}

void Window::finishUnload() {
    unloaded_ = true;
    Forms::remove(this);
    if (isVisible()) done(QDialog::Rejected);
    hide();
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame) frame->hide();
    // A handler of this window that lets the event loop turn (a progress
    // bar, a wait for a reply, a print) may be where the user's close came
    // from: destroyed now, the window would be gone under the handler when
    // it goes on.
    if (running_ > 0)
        deletionDeferred_ = true;
    else
        scheduleDeletion();
}

Window::Running::Running(Window& window) {
    for (QWidget* w = &window; w; w = w->parentWidget())
        if (auto* holder = qobject_cast<Window*>(w)) {
            ++holder->running_;
            windows_.append(holder);
        }
}

Window::Running::~Running() {
    for (const QPointer<Window>& window : windows_)
        if (window && --window->running_ == 0 && window->deletionDeferred_) window->scheduleDeletion();
}

void Window::scheduleDeletion() {
    deletionDeferred_ = false;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->deleteLater();
    else
        deleteLater();
}

QWidget* Window::findControl(const QString& name, bool arrayElement) const {
    if (auto* widget = findChild<QWidget*>(name)) return widget;
    const QString window = QLatin1String(metaObject()->className());
    if (arrayElement)
        throw AppError(ControlArrayElementMissing,
                       QStringLiteral("L'elemento '%1' della matrice di controlli non esiste").arg(name), window);
    throw AppError(ControlNotFound, QStringLiteral("Controllo '%1' non trovato").arg(name), window);
}

void Window::throwWrongType(const QString& name, const char* expected) {
    throw AppError(err::TypeMismatch,
                   QStringLiteral("Il controllo '%1' non è un %2").arg(name, QLatin1String(expected)));
}

void Window::moveInTwips(QWidget& widget, double left, double top, double width, double height) {
    widget.setGeometry(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activate();
    return QDialog::event(event);
}

void Window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing activates, whether or not the platform gives the focus. Qt
    // tells the show before the platform shows the window: a window
    // activated on the screen is activated once the show is done (by
    // showModal and showModeless at once, else from the event loop).
    if (event->spontaneous()) return;
    if (!activatedOnScreen_) {
        activate();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { activate(); }, Qt::QueuedConnection);
}

void Window::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous() && Forms::lastActivated() == this) Forms::setActive(nullptr);
}

void Window::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    bool closed = false;
    guarded([&] { closed = unload(UnloadMode::FormControlMenu); });
    if (closed)
        event->accept();
    else
        event->ignore();
}

void Window::keyPressEvent(QKeyEvent* event) {
    QPushButton* button = nullptr;
    switch (event->key()) {
    case Qt::Key_F1: guarded([this] { showWindowHelp(helpContext_); }); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: button = buttonWith(*this, [](const QPushButton& b) { return b.isDefault(); }); break;
    case Qt::Key_Escape:
        button = buttonWith(*this, [](const QPushButton& b) { return b.property("cancel").toBool(); });
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (button) button->click();
}

void Window::reject() { close(); }

}  // namespace kl

#include "moc_Window.cpp"
