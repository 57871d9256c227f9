#include "platform/ui/Beep.h"

namespace kl {

namespace {
BeepSound installed = nullptr;
}

void Beep() {
    if (installed) installed();
}

BeepSound setBeepSound(BeepSound sound) {
    const BeepSound previous = installed;
    installed = sound;
    return previous;
}

}  // namespace kl
