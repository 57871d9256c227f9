#include "platform/sys/StartedProcess.h"

#include "platform/base/AppError.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using kl::StartedProcess;

namespace {

TEST(StartedProcess, WaitReturnsTheExitCodeOnceTheProgramHasEnded) {
    StartedProcess sh("/bin/sh -c \"exit 3\"");
    EXPECT_GT(sh.processId(), 0);
    EXPECT_EQ(sh.waitWhileYielding(), 3);
    EXPECT_EQ(sh.exitCode(), 3);
}

TEST(StartedProcess, ReadsStillActiveUntilTheEndAndTheEventLoopRunsDuringTheWait) {
    QTemporaryDir dir;
    const QString flag = dir.filePath("go");
    // The program ends only once the flag exists; the flag is made by an event
    // that only a wait that yields can deliver.
    StartedProcess sh(QString("/bin/sh -c \"while [ ! -f '%1' ]; do sleep 0.01; done; exit 7\"").arg(flag), 0);
    EXPECT_EQ(sh.exitCode(), StartedProcess::StillActive);
    QTimer::singleShot(0, [flag] { QFile(flag).open(QIODevice::WriteOnly); });
    EXPECT_EQ(sh.waitWhileYielding(), 7);
}

TEST(StartedProcess, AProgramThatCannotStartRaisesFileNotFound) {
    for (const QString& command : {QString("/no/such/program --x"), QString("   ")}) {
        SCOPED_TRACE(command.toStdString());
        try {
            StartedProcess p(command);
            FAIL() << "started";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 53);
        }
        try {
            kl::startProgram(command);
            FAIL() << "started";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 53);
        }
    }
}

TEST(StartProgram, LeavesTheProgramRunningOnItsOwn) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.txt");
    const qint64 pid = kl::startProgram(QString("/bin/sh -c \"echo done > '%1'\"").arg(out), 1);
    EXPECT_GT(pid, 0);
    QDeadlineTimer deadline(20000);
    while (!QFileInfo(out).size() && !deadline.hasExpired()) QThread::msleep(10);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "done\n");
}

}  // namespace
