#include "platform/base/EndProgram.h"

#include <QCoreApplication>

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
bool g_ended = false;

void runHooks() {
    // A copy: a hook may remove itself or others while the hooks run.
    const auto toRun = hooks();
    for (const auto& [id, hook] : toRun) {
        try {
            hook();
        } catch (...) {
            // Ending must go on whatever a hook meets on the way out.
        }
    }
}

}  // namespace

void EndProgram() {
    // A hook, or code still unwinding from the end, may call it again: the
    // hooks run once.
    if (!g_ended) {
        g_ended = true;
        runHooks();
    }
    // Every running event loop returns when control gets back to it, and
    // one started later returns at once: no window or message waits for an
    // answer after the end.
    if (QCoreApplication::instance()) QCoreApplication::exit(0);
    throw ProgramEnded();
}

bool programEnded() { return g_ended; }

void stopIfProgramEnded() {
    if (g_ended) throw ProgramEnded();
}

int addBeforeEndHook(std::function<void()> hook) {
    const int id = g_nextId++;
    hooks().emplace(id, std::move(hook));
    return id;
}

void removeBeforeEndHook(int id) { hooks().erase(id); }

void forgetProgramEnd() { g_ended = false; }

}  // namespace kl
