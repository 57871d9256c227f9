#pragma once

#include "platform/base/AppError.h"

#include <QString>
#include <functional>
#include <optional>

namespace kl {

// The retry that error handlers offer when the program runs in the "DEBUG"
// mode: after a failure of a step the user is shown a box ("RESUME") and,
// on OK, the step runs again. The box also offers Cancel, which stops the
// retries, and at most maxAttempts runs are made, so a failure that persists
// always ends.
//
//   kl::DebugRetry retry;                       // "RESUME", raw command line
//   retry.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
//   if (!retry.run([&] { step(); })) { ... the handler's own ending ... }
class DebugRetry {
public:
    // Which test decides that the retry is offered.
    enum class When {
        CommandLineIsDebug,  // the raw command line equals "DEBUG", case-sensitively
        RunModeIsDebug,      // g_ModoEsecuzione equals "DEBUG"
        Always,              // in every run mode (a step that the program itself tries again)
    };

    static constexpr int DefaultMaxAttempts = 10;

    explicit DebugRetry(QString resumeText = QStringLiteral("RESUME"), When when = When::CommandLineIsDebug);

    // Called with every failure, before the retry box (a handler's message,
    // or the error kept in a field).
    DebugRetry& onError(std::function<void(const AppError&)> report);
    DebugRetry& maxAttempts(int attempts);
    // The step is run again without the box: the failure's report (onError)
    // is all the user sees before each new attempt, and maxAttempts alone
    // ends a failure that persists.
    DebugRetry& withoutBox();

    // Runs the step until it completes or the retries end. True when it
    // completed; false when it failed and is not run again (lastError()).
    // Errors other than AppError pass through untouched.
    bool run(const std::function<void()>& step);

    const std::optional<AppError>& lastError() const { return lastError_; }
    int attempts() const { return attempts_; }

    // Whether the retry is offered in this run of the program.
    bool offered() const;

private:
    bool askToRetry() const;

    QString resumeText_;
    When when_;
    int maxAttempts_ = DefaultMaxAttempts;
    bool box_ = true;
    std::function<void(const AppError&)> report_;
    std::optional<AppError> lastError_;
    int attempts_ = 0;
};

}  // namespace kl
