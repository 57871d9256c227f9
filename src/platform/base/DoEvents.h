#pragma once

namespace kl {

// Yields to the message loop, as the original's DoEvents: pending events
// (repaints, clicks, timers) are handled before the caller goes on. An event
// handler run during the yield may end the program; the caller then stops
// there (ProgramEnded) instead of carrying on with its work.
void DoEvents();

}  // namespace kl
