#pragma once

#include <functional>

namespace kl {

// The commands of a window that are running. A command that yields to the
// message loop (waiting for a central reply) must see neither its window
// closed nor another command of the window started meanwhile: the window
// asks any() before it lets itself close.
class RunningCommands {
public:
    bool any() const { return count_ > 0; }
    // Runs `command` unless a command of the window is running already.
    void run(const std::function<void()>& command);

private:
    int count_ = 0;
};

}  // namespace kl
