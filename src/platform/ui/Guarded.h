#pragma once

#include <functional>

namespace kl {

// Runs an event handler so that no error escapes into Qt's event loop: an
// unexpected error is shown (critical icon, "number - description"; not an
// error already told, kl::ToldError) instead of aborting the program, and written with its detail to the maintainers'
// log (platform/base/ErrorLog.h). The end of the program (EndProgram) is not an
// error: it stops the handler without a message and never reaches Qt (the
// event loops, told to end by EndProgram, return once the handler has).
// True when the handler completed.
//
// Code that calls guarded() and goes on after it, rather than returning to
// Qt, stops when the handler ended the program (kl::stopIfProgramEnded).
bool guarded(const std::function<void()>& handler);

// The handler wrapped by guarded(), ready to connect to a signal:
//   connect(button, &QPushButton::clicked, this, kl::guardedSlot([this] { ... }));
std::function<void()> guardedSlot(std::function<void()> handler);

}  // namespace kl
