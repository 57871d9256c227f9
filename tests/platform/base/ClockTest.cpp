#include "platform/base/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, ManualClockSleepsWithoutWaitingAndMovesBothTimes) {
    kl::ManualClock manual(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));
    kl::ScopedClock installed(manual);

    const qint64 start = kl::clock().monotonicMs();
    kl::clock().sleep(2750);
    EXPECT_EQ(kl::clock().monotonicMs() - start, 2750);
    EXPECT_EQ(kl::clock().now(), QDateTime(QDate(2026, 3, 3), QTime(0, 0, 1, 750)));
    EXPECT_EQ(kl::clock().today(), QDate(2026, 3, 3));

    manual.setNow(QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    EXPECT_EQ(kl::clock().today(), QDate(2026, 1, 1));
    EXPECT_EQ(manual.elapsedMs(), 2750);  // setting the date does not move the monotonic clock
    kl::clock().sleep(-5);
    EXPECT_EQ(manual.elapsedMs(), 2750);
}

TEST(Clock, ScopedClocksRestoreThePreviousOne) {
    kl::Clock* system = &kl::clock();
    EXPECT_NE(dynamic_cast<kl::SystemClock*>(system), nullptr);
    {
        kl::ManualClock outer;
        kl::ScopedClock a(outer);
        {
            kl::ManualClock inner;
            kl::ScopedClock b(inner);
            EXPECT_EQ(&kl::clock(), &inner);
        }
        EXPECT_EQ(&kl::clock(), &outer);
    }
    EXPECT_EQ(&kl::clock(), system);
}
