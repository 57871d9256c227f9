#pragma once

#include <functional>

namespace kl {

// Runs the program and gives main its exit code: first `start` (the
// start-up, before any event loop), then the event loop, until the last
// window closes or EndProgram ends the program.
//
// The start-up may end the program by EndProgram: ProgramEnded stops here,
// with no Qt frame between, and so does an end asked for by an event
// handler the start-up yielded to; the event loop is then not entered. An
// end from an event handler of the loop makes the loop return (0, as the
// original's End). The caller closes the program's databases afterwards,
// before the statics are destroyed.
int runProgram(const std::function<void()>& start);

}  // namespace kl
