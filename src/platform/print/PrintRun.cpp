#include "platform/print/PrintRun.h"

#include "platform/print/CurrentPrinter.h"

namespace kl {

namespace {
int depth = 0;
}

PrintRun::PrintRun() { ++depth; }

PrintRun::~PrintRun() {
    try {
        end();
    } catch (...) {
        // A file that cannot be written must not escape a destructor; the
        // print that failed has told its own error.
    }
}

bool PrintRun::end() {
    if (!open_) return false;
    open_ = false;
    return --depth == 0 && endPrintRunToFile();
}

}  // namespace kl
