#pragma once

namespace kl::test {

// After a step that ended the program, what a new start of it finds: the
// end forgotten (kl::programEnded() false again), and Qt's request that
// every event loop return at once, which EndProgram leaves behind, used up.
// The shared test main calls it after each test; a test that starts the
// program again after ending it calls it first.
void forgetProgramEnd();

}  // namespace kl::test
