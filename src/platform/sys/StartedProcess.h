#pragma once

#include <QString>

#include <memory>

class QProcess;

namespace kl {

// Window style of a started program: 1 is a normal window with the focus.
// Linux programs choose their own windows, so the style is accepted and
// not used.
constexpr int NormalFocusWindow = 1;

// Starts a program from a command line ("program arg1 \"arg with blanks\"")
// and leaves it running on its own; returns its process identifier. A program
// that cannot be started raises AppError 53.
qint64 startProgram(const QString& commandLine, int windowStyle = NormalFocusWindow);

// A program started from a command line and followed until it ends: its exit
// code reads 259 while it is still active, as the callers poll for.
class StartedProcess {
public:
    static constexpr int StillActive = 259;
    // Exit code reported for a program killed by a signal.
    static constexpr int Crashed = -1;

    // Starts the program; raises AppError 53 when it cannot be started.
    explicit StartedProcess(const QString& commandLine, int windowStyle = NormalFocusWindow);
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    qint64 processId() const { return pid_; }

    // StillActive while the program runs, then its exit code.
    int exitCode() const;

    // Polls the exit code, letting the user interface process its events
    // between two reads, until the program has ended; returns the exit code.
    // ProgramEnded when a handler ends this program meanwhile.
    int waitWhileYielding();

private:
    std::unique_ptr<QProcess> process_;
    qint64 pid_ = 0;
};

}  // namespace kl
