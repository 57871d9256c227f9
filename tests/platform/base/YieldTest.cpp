#include "platform/base/DoEvents.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What a handler finds there: whether the program waits for the user, and
// how many of its yields are in progress.
QString found(const char* where) {
    return QStringLiteral("%1: %2 %3")
        .arg(QLatin1String(where), kl::waitsForTheUser() ? QStringLiteral("user") : QStringLiteral("busy"))
        .arg(kl::yieldDepth());
}

// A handler is told apart by what runs it: an event loop that waits for the
// user, or one of the program's yields. A modal window's loop that a handler
// run inside a yield opens waits for the user again, until a yield of its
// own, and no longer once its window has closed. Before the event loop runs
// (the start-up) nothing waits for the user, whether the program yields or
// Qt itself handles the events (as it does while it shows a splash window).
TEST(Yields, AHandlerRunInsideAYieldIsBusyAndOneInAModalLoopOverItWaitsForTheUser) {
    QStringList seen{found("before any loop")};
    QTimer::singleShot(0, [&seen] { seen << found("Qt's own handling before the loop"); });
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [&seen] { seen << found("a yield before the loop"); });
    kl::yieldToMessageLoop();
    QTimer::singleShot(0, [&seen] {
        seen << found("main loop");
        QTimer::singleShot(0, [&seen] {
            seen << found("inside DoEvents");
            QEventLoop modal;
            bool shown = true;
            const kl::ModalLoop window([&shown] { return shown; });
            QTimer::singleShot(0, [&seen, &modal, &shown] {
                seen << found("modal loop over the yield");
                QTimer::singleShot(0, [&seen] { seen << found("yield inside the modal loop"); });
                kl::yieldToMessageLoop(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                seen << found("modal loop again");
                // The window closes: the events of the loop's last turn come
                // before the loop returns.
                shown = false;
                QTimer::singleShot(0, [&seen, &modal] {
                    seen << found("modal loop after its window closed");
                    modal.quit();
                });
            });
            modal.exec();
            seen << found("back in the yield");
        });
        kl::DoEvents();
        seen << found("after the yield");
        QCoreApplication::exit(0);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "99: a loop was left waiting";
    const QStringList expected{"before any loop: busy 0",
                               "Qt's own handling before the loop: busy 0",
                               "a yield before the loop: busy 1",
                               "main loop: user 0",
                               "inside DoEvents: busy 1",
                               "modal loop over the yield: user 1",
                               "yield inside the modal loop: busy 2",
                               "modal loop again: user 1",
                               "modal loop after its window closed: busy 1",
                               "back in the yield: busy 1",
                               "after the yield: user 0"};
    EXPECT_EQ(seen.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(found("after the loop").toStdString(), "after the loop: busy 0");
}

}  // namespace
