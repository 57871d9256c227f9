#pragma once

#include <QtGlobal>

namespace kl {

// Yields to the message loop, as the original's DoEvents: pending events
// (repaints, clicks, timers) are handled before the caller goes on. An event
// handler run during the yield may end the program; the caller then stops
// there (ProgramEnded) instead of carrying on with its work.
void DoEvents();

// Waits the given milliseconds on the program's clock (nothing for 0 or
// less) while yielding to the message loop, so that the windows keep
// repainting and answering meanwhile; stops as DoEvents does when the
// program ends during the wait.
void waitYielding(qint64 ms);

}  // namespace kl
