#include "platform/base/DoEvents.h"

#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <utility>
#include <vector>

namespace kl {

namespace {

// The event loop level (QThread::loopLevel) at which the innermost yield in
// progress started, -1 when none is; and how many are in progress.
thread_local int g_innermostYield = -1;
thread_local int g_yields = 0;

int loopLevel() { return QThread::currentThread()->loopLevel(); }

// The modal loops in progress, the innermost last: the loop level each
// runs at and whether its window is still up.
struct Modal {
    int level;
    std::function<bool()> up;
};
thread_local std::vector<Modal> g_modalLoops;

}  // namespace

ModalLoop::ModalLoop(std::function<bool()> up) { g_modalLoops.push_back({loopLevel() + 1, std::move(up)}); }

ModalLoop::~ModalLoop() { g_modalLoops.pop_back(); }

void yieldToMessageLoop(QEventLoop::ProcessEventsFlags flags) {
    struct Scope {
        int outer = std::exchange(g_innermostYield, loopLevel());
        Scope() { ++g_yields; }
        ~Scope() {
            g_innermostYield = outer;
            --g_yields;
        }
    } scope;
    QCoreApplication::processEvents(flags);
}

bool waitsForTheUser() {
    const int level = loopLevel();
    // No event loop runs yet: whatever is handled now, the program's own
    // start-up is under it.
    if (level == 0) return false;
    // A modal window opened inside the yield runs an event loop of a deeper
    // level than the yield's.
    if (g_innermostYield >= level) return false;
    return g_modalLoops.empty() || g_modalLoops.back().level != level || g_modalLoops.back().up();
}

int yieldDepth() { return g_yields; }

void DoEvents() {
    yieldToMessageLoop();
    stopIfProgramEnded();
}

void waitYielding(qint64 ms) {
    // Short naps between yields: a click or a repaint waits at most this long.
    constexpr qint64 kNap = 20;
    Clock& c = clock();
    const qint64 end = c.monotonicMs() + ms;
    for (qint64 left = ms; left > 0; left = end - c.monotonicMs()) {
        DoEvents();
        c.sleep(std::min(left, kNap));
    }
}

}  // namespace kl
