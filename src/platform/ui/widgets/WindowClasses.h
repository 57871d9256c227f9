#pragma once

#include <QMetaObject>
#include <QString>

#include <vector>

namespace kl {

class Window;

// The window classes of the program: every class built on Form<> (Form.h)
// that the program links adds itself, so that whatever looks at all the
// windows (the test of their captions) needs no list kept by hand.
struct WindowClass {
    const QMetaObject* meta;
    // A new window of the class with its controls set up as its constructor
    // leaves them; not loaded (no Load, no Activate), not shown. The caller
    // deletes it.
    Window* (*create)();

    QString name() const { return QLatin1String(meta->className()); }
};

// In the order of their names.
std::vector<WindowClass> windowClasses();

namespace detail {
bool addWindowClass(const QMetaObject* meta, Window* (*create)());
}

}  // namespace kl
