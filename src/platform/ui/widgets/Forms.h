#pragma once

#include "platform/ui/widgets/Window.h"

#include <QList>

namespace kl {

// The loaded windows of the program (the original's Forms collection), in
// the order they were loaded.
class Forms {
public:
    static QList<Window*> loaded();
    static int count();
    // The loaded window of the class named `className` ("frmOpzioni"), or
    // nullptr.
    static Window* find(const QString& className);
    // The window of the program that was activated last and is still shown
    // and loaded, or nullptr.
    static Window* active();

    // Unloads every loaded window, the last loaded first, each with
    // QueryUnload told `mode`; stops at the first that cancels and returns
    // false (the windows before it in that order are already unloaded).
    static bool unloadAll(UnloadMode mode = UnloadMode::AppWindows);

private:
    friend class Window;
    static void add(Window* window);
    static void remove(Window* window);
    static void setActive(Window* window);
    static Window* lastActivated();
};

}  // namespace kl
