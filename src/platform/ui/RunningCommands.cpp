#include "platform/ui/RunningCommands.h"

#include <QScopeGuard>

namespace kl {

void RunningCommands::run(const std::function<void()>& command) {
    if (count_ > 0) return;
    ++count_;
    const auto done = qScopeGuard([this] { --count_; });
    command();
}

}  // namespace kl
