#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(EndProgram, RunsTheHooksOnceInOrderThenThrows) {
    QStringList ran;
    const int a = kl::addBeforeEndHook([&] { ran << "print job discarded"; });
    const int b = kl::addBeforeEndHook([&] {
        ran << "failing hook";
        throw std::runtime_error("printer gone");
    });
    const int c = kl::addBeforeEndHook([&] { ran << "last"; });
    const int removed = kl::addBeforeEndHook([&] { ran << "removed"; });
    kl::removeBeforeEndHook(removed);

    EXPECT_FALSE(kl::programEnded());
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_TRUE(kl::programEnded());
    EXPECT_EQ(ran, QStringList({"print job discarded", "failing hook", "last"}));

    // Code still unwinding from the end (or a hook) may end it again: the
    // hooks do not run twice.
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_EQ(ran.size(), 3);

    for (const int id : {a, b, c}) kl::removeBeforeEndHook(id);
    kl::forgetProgramEnd();
    ran.clear();
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_TRUE(ran.isEmpty());
}

TEST(EndProgram, ErrorHandlersDoNotSwallowIt) {
    bool reportedAsError = false;
    auto procedureThatTrapsErrors = [&] {
        try {
            kl::EndProgram();
        } catch (const kl::AppError&) {
            reportedAsError = true;
        } catch (const std::runtime_error&) {
            reportedAsError = true;
        }
    };
    EXPECT_THROW(procedureThatTrapsErrors(), kl::ProgramEnded);
    EXPECT_FALSE(reportedAsError);
}

TEST(EndProgram, CodeAfterAWaitStopsOnceTheProgramHasEnded) {
    EXPECT_NO_THROW(kl::stopIfProgramEnded());
    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_THROW(kl::stopIfProgramEnded(), kl::ProgramEnded);
}

TEST(EndProgram, EveryRunningEventLoopReturnsAndALaterOneAtOnce) {
    int nested = -1;
    QTimer::singleShot(0, [&] {
        QEventLoop inner;
        QTimer::singleShot(0, [] {
            try {
                kl::EndProgram();
            } catch (const kl::ProgramEnded&) {
            }
        });
        nested = inner.exec();
        // Waits for ever, until the watchdog, unless the end is kept.
        QEventLoop afterwards;
        afterwards.exec();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "99: the watchdog ended a loop left waiting";
    EXPECT_EQ(nested, 0);
}

// A handler run while a long job yields may end the program: the job stops
// at its yield instead of carrying on (and, say, writing after the end).
TEST(EndProgram, AJobThatYieldsStopsWhenAHandlerEndedTheProgramMeanwhile) {
    EXPECT_NO_THROW(kl::DoEvents());
    bool handlerRan = false;
    QTimer::singleShot(0, [&] {
        handlerRan = true;
        try {
            kl::EndProgram();
        } catch (const kl::ProgramEnded&) {
            // What the guard of an event handler does.
        }
    });
    bool wentOn = false;
    auto job = [&] {
        for (int i = 0; i < 100 && !handlerRan; ++i) kl::DoEvents();
        wentOn = true;
    };
    EXPECT_THROW(job(), kl::ProgramEnded);
    EXPECT_TRUE(handlerRan);
    EXPECT_FALSE(wentOn);
}
