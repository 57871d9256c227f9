#include "platform/sys/StartedProcess.h"

#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"

#include <QProcess>
#include <QStringList>

namespace kl {

namespace {

struct CommandLine {
    QString program;
    QStringList arguments;
};

// Splits a command line at blanks outside double quotes; raises AppError 53
// when it names no program.
CommandLine parse(const QString& commandLine) {
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) raiseError(err::FileNotFound, "Shell");
    CommandLine parsed;
    parsed.program = parts.takeFirst();
    parsed.arguments = parts;
    return parsed;
}

}  // namespace

qint64 startProgram(const QString& commandLine, int /*windowStyle*/) {
    const CommandLine cl = parse(commandLine);
    qint64 pid = 0;
    if (!QProcess::startDetached(cl.program, cl.arguments, QString(), &pid)) raiseError(err::FileNotFound, "Shell");
    return pid;
}

StartedProcess::StartedProcess(const QString& commandLine, int /*windowStyle*/)
    : process_(std::make_unique<QProcess>()) {
    const CommandLine cl = parse(commandLine);
    // The program writes where the program itself writes; nothing piles up
    // in memory while the caller waits.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start(cl.program, cl.arguments);
    if (!process_->waitForStarted()) raiseError(err::FileNotFound, "Shell");
    process_->closeWriteChannel();
    pid_ = process_->processId();
}

StartedProcess::~StartedProcess() = default;

int StartedProcess::exitCode() const {
    if (process_->state() != QProcess::NotRunning) return StillActive;
    return process_->exitStatus() == QProcess::CrashExit ? Crashed : process_->exitCode();
}

int StartedProcess::waitWhileYielding() {
    for (;;) {
        const int code = exitCode();
        if (code != StillActive) return code;
        kl::yieldToMessageLoop(QEventLoop::AllEvents);
        // A handler that ended the program meanwhile ends the wait; the
        // started program goes on by itself.
        stopIfProgramEnded();
        // Lets the process's end be noticed without spinning: a short wait
        // that returns as soon as it ends.
        process_->waitForFinished(20);
    }
}

}  // namespace kl
