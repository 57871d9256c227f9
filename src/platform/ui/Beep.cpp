#include "platform/ui/Beep.h"

namespace kl {

namespace {
BeepSound installedSound = nullptr;
}

void Beep() {
    if (installedSound) installedSound();
}

BeepSound setBeepSound(BeepSound sound) {
    const BeepSound previous = installedSound;
    installedSound = sound;
    return previous;
}

}  // namespace kl
