#pragma once

namespace kl {

// The original's Beep: the system's warning sound. This layer links no
// widgets, so the sound is installed by the program at its start
// (QApplication::beep); without one, Beep does nothing.
void Beep();
// Installs the sound (nullptr: none); returns the one installed before.
using BeepSound = void (*)();
BeepSound setBeepSound(BeepSound sound);

}  // namespace kl
