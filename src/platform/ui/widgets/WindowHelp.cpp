#include "platform/ui/widgets/WindowHelp.h"

namespace kl {

namespace {
WindowHelp& installed() {
    static WindowHelp help;
    return help;
}
}  // namespace

void setWindowHelp(WindowHelp help) { installed() = std::move(help); }

void showWindowHelp(int helpContext) {
    if (helpContext != 0 && installed()) installed()(helpContext);
}

}  // namespace kl
