#include "platform/ui/widgets/WindowClasses.h"

#include <algorithm>

namespace kl {

namespace {

// Filled while the statics of the program are initialised.
std::vector<WindowClass>& classes() {
    static std::vector<WindowClass> list;
    return list;
}

}  // namespace

std::vector<WindowClass> windowClasses() {
    std::vector<WindowClass> sorted = classes();
    std::sort(sorted.begin(), sorted.end(),
              [](const WindowClass& a, const WindowClass& b) { return a.name() < b.name(); });
    return sorted;
}

namespace detail {

bool addWindowClass(const QMetaObject* meta, Window* (*create)()) {
    classes().push_back({meta, create});
    return true;
}

}  // namespace detail

}  // namespace kl
