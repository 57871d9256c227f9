#pragma once

#include <exception>
#include <functional>

// Ending the program at once: EndProgram() throws ProgramEnded, which
// main() catches to leave without the exit copy and without unloading
// windows, and which tests catch to see that the program would end. It is
// not an AppError, so the handlers that report errors do not swallow it;
// code that catches everything (catch (...)) must rethrow it.
namespace kl {

class ProgramEnded : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// Runs the "before end" hooks (in the order they were added; a hook that
// throws does not stop the others) and throws ProgramEnded.
[[noreturn]] void EndProgram();

// A hook run by EndProgram before it throws, e.g. discarding a print job
// still open. Returns an id for removeBeforeEndHook.
int addBeforeEndHook(std::function<void()> hook);
void removeBeforeEndHook(int id);

}  // namespace kl
