#include "platform/ui/DebugRetry.h"

#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace kl {

DebugRetry::DebugRetry(QString resumeText, When when) : resumeText_(std::move(resumeText)), when_(when) {}

DebugRetry& DebugRetry::onError(std::function<void(const AppError&)> report) {
    report_ = std::move(report);
    return *this;
}

DebugRetry& DebugRetry::maxAttempts(int attempts) {
    maxAttempts_ = attempts < 1 ? 1 : attempts;
    return *this;
}

DebugRetry& DebugRetry::withoutBox() {
    box_ = false;
    return *this;
}

bool DebugRetry::offered() const {
    if (when_ == When::Always) return true;
    const QString debug = QStringLiteral("DEBUG");
    return when_ == When::CommandLineIsDebug ? rawCommandLine() == debug : g_ModoEsecuzione == debug;
}

bool DebugRetry::askToRetry() const { return !box_ || MsgBox(resumeText_, vbOKCancel) == Answer::Ok; }

bool DebugRetry::run(const std::function<void()>& step) {
    attempts_ = 0;
    lastError_.reset();
    for (;;) {
        ++attempts_;
        try {
            step();
            lastError_.reset();
            return true;
        } catch (const AppError& error) {
            lastError_ = error;
            logError(error);
            if (report_) report_(error);
        }
        if (!offered() || attempts_ >= maxAttempts_ || !askToRetry()) return false;
    }
}

}  // namespace kl
