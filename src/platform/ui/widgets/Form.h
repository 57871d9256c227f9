#pragma once

#include "platform/ui/widgets/Window.h"
#include "platform/ui/widgets/WindowClasses.h"

#include <QPointer>

namespace kl {

// The one instance of a window class, as the original's predeclared
// windows (Base: Window, or FrameWindow for the frame):
//
//   class frmOpzioni : public kl::Form<frmOpzioni> { ... };
//   frmOpzioni::instance().showModal();          // created and loaded here
//   frmOpzioni::instance().control<QLineEdit>("txtEmail")->text();
//   if (frmOpzioni::isLoaded()) frmOpzioni::instance().unload();
//
// instance() creates the window and runs its Load the first time it is
// called and again after the window was unloaded; an error of Load destroys
// the new window and reaches the caller. The window class's constructor
// sets up its controls (its .ui) and connects its handlers; it may not be
// called from anywhere else.
template <class Derived, class Base = Window>
class Form : public Base {
public:
    static Derived& instance() {
        QPointer<Derived>& current = slot();
        if (current && !current->isUnloaded()) return *current;
        auto* window = new Derived;
        current = window;
        window->load();
        return *window;
    }

    // True between the first reference and the unloading.
    static bool isLoaded() {
        const QPointer<Derived>& current = slot();
        return current && !current->isUnloaded();
    }

protected:
    explicit Form(QWidget* parent = nullptr) : Base(parent) { (void)listed_; }

private:
    // Every class whose constructor the program links joins the window
    // classes (WindowClasses.h) before main runs.
    static Window* create() { return new Derived; }
    static inline const bool listed_ = detail::addWindowClass(&Derived::staticMetaObject, &Form::create);

    static QPointer<Derived>& slot() {
        static QPointer<Derived> current;
        return current;
    }
};

}  // namespace kl
