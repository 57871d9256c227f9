#include "platform/base/Clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace kl {

namespace {

SystemClock& systemClock() {
    static SystemClock c;
    return c;
}

Clock* g_current = nullptr;

}  // namespace

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

qint64 SystemClock::monotonicMs() const {
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void SystemClock::sleep(qint64 ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

ManualClock::ManualClock(const QDateTime& start) : now_(start) {}

void ManualClock::advance(qint64 ms) {
    if (ms <= 0) return;
    now_ = now_.addMSecs(ms);
    monotonic_ += ms;
}

Clock& clock() { return g_current ? *g_current : systemClock(); }

void setClock(Clock* c) { g_current = c; }

ScopedClock::ScopedClock(Clock& c) : previous_(g_current) { g_current = &c; }

ScopedClock::~ScopedClock() { g_current = previous_; }

}  // namespace kl
