#include "platform/print/PrintRun.h"

#include "platform/print/CurrentPrinter.h"

#include <exception>
#include <utility>
#include <vector>

namespace kl {

namespace {
int depth = 0;

std::vector<std::function<void()>>& afterEnd() {
    static std::vector<std::function<void()>> actions;
    return actions;
}
}  // namespace

PrintRun::PrintRun() : exceptions_(std::uncaught_exceptions()) { ++depth; }

PrintRun::~PrintRun() {
    if (open_ && std::uncaught_exceptions() > exceptions_) {
        // The print stopped on an error: what it ended so far is not the
        // print, and must not take the place of an earlier file.
        open_ = false;
        if (--depth == 0) {
            afterEnd().clear();
            dropPrintRunToFile();
        }
        return;
    }
    try {
        end();
    } catch (...) {
        // A file that cannot be written must not escape a destructor; the
        // print that failed has told its own error.
    }
}

bool PrintRun::open() { return depth > 0; }

void PrintRun::afterItsEnd(std::function<void()> action) {
    if (depth == 0) {
        action();
        return;
    }
    afterEnd().push_back(std::move(action));
}

bool PrintRun::end() {
    if (!open_) return false;
    open_ = false;
    if (--depth != 0) return false;
    // Taken first: a file that cannot be written drops them.
    const std::vector<std::function<void()>> actions = std::exchange(afterEnd(), {});
    const bool written = endPrintRunToFile();
    for (const auto& action : actions) action();
    return written;
}

}  // namespace kl
