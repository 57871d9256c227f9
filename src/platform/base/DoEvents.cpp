#include "platform/base/DoEvents.h"

#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"

#include <QCoreApplication>

#include <algorithm>

namespace kl {

void DoEvents() {
    QCoreApplication::processEvents();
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
