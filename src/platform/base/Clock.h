#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

// The program's one source of time: the date and time of day that texts,
// file names and records carry, the monotonic milliseconds that waits and
// timeouts measure, and sleeping. Code asks kl::clock(); tests install a
// ManualClock so that pauses take no time and dates are fixed.
namespace kl {

class Clock {
public:
    virtual ~Clock() = default;

    // The local date and time of day.
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    // Milliseconds on a clock that only moves forward (for waits and
    // timeouts; unrelated to now()).
    virtual qint64 monotonicMs() const = 0;

    // Blocks for the given milliseconds (nothing for 0 or less).
    virtual void sleep(qint64 ms) = 0;
};

// The machine's clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    void sleep(qint64 ms) override;
};

// A clock that moves only when told: sleep() and advance() move both the
// date and time and the monotonic milliseconds at once, without waiting.
class ManualClock : public Clock {
public:
    explicit ManualClock(const QDateTime& start = QDateTime(QDate(2026, 3, 2), QTime(9, 0)));

    QDateTime now() const override { return now_; }
    qint64 monotonicMs() const override { return monotonic_; }
    void sleep(qint64 ms) override { advance(ms); }

    void advance(qint64 ms);
    // Sets the date and time; the monotonic milliseconds do not move.
    void setNow(const QDateTime& when) { now_ = when; }
    // Total milliseconds slept or advanced since construction.
    qint64 elapsedMs() const { return monotonic_; }

private:
    QDateTime now_;
    qint64 monotonic_ = 0;
};

// The clock in use: the system clock unless a test installed another.
Clock& clock();

// Installs `c` (not owned; nullptr restores the system clock).
void setClock(Clock* c);

// Installs a clock for the life of a scope (a test), then restores the
// previous one.
class ScopedClock {
public:
    explicit ScopedClock(Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

}  // namespace kl
