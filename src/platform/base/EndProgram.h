#pragma once

#include <exception>
#include <functional>

// Ending the program at once, as the original's End statement.
//
// EndProgram() runs the "before end" hooks, asks every running event loop
// to end (the main loop and the nested ones of modal windows and message
// boxes; a loop started afterwards ends at once) and throws ProgramEnded to
// stop the code that called it. Nothing catches ProgramEnded as an error:
// it is not an AppError, and code that catches everything (catch (...))
// must rethrow it.
//
// Who stops it:
//  - an event handler never lets it reach Qt: the guard of the window layer
//    (platform/ui/Guarded.h) catches it, and the handler ends there;
//  - code that waits in a loop of its own (a modal window, a message box,
//    a transfer, a started program) calls stopIfProgramEnded() when its
//    wait returns, so the handler that opened it stops too;
//  - the start-up, which runs before the event loop, lets it reach main;
//  - tests catch it to see that the program would end.
// main then closes the program's databases and returns 0.
namespace kl {

class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// Runs the "before end" hooks (the first time only, in the order they were
// added; a hook that throws does not stop the others), asks the event loops
// to end and throws ProgramEnded.
[[noreturn]] void EndProgram();

// True once EndProgram has been called.
bool programEnded();

// Throws ProgramEnded when the program has ended: for code that goes on
// after a wait during which an event handler may have ended it.
void stopIfProgramEnded();

// A hook run by EndProgram before it throws, e.g. discarding a print job
// still open. Returns an id for removeBeforeEndHook.
int addBeforeEndHook(std::function<void()> hook);
void removeBeforeEndHook(int id);

// For test programs only: forgets that the program ended, so that the next
// test can end it again (the shared test main calls it after each test).
void forgetProgramEnd();

}  // namespace kl
