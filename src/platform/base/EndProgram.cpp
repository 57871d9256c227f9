#include "platform/base/EndProgram.h"

#include <map>
#include <utility>

namespace kl {

namespace {

// Ordered by id, so hooks run in the order they were added.
std::map<int, std::function<void()>>& hooks() {
    static std::map<int, std::function<void()>> h;
    return h;
}

int g_nextId = 1;

}  // namespace

void EndProgram() {
    // A copy: a hook may remove itself or others while the hooks run.
    const auto toRun = hooks();
    for (const auto& [id, hook] : toRun) {
        try {
            hook();
        } catch (...) {
            // Ending must go on whatever a hook meets on the way out.
        }
    }
    throw ProgramEnded();
}

int addBeforeEndHook(std::function<void()> hook) {
    const int id = g_nextId++;
    hooks().emplace(id, std::move(hook));
    return id;
}

void removeBeforeEndHook(int id) { hooks().erase(id); }

}  // namespace kl
