#include "platform/base/ErrorLog.h"
#include "platform/base/FontFaces.h"
#include "platform/ui/widgets/ProgramStyle.h"
#include "support/ProgramEndReset.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

QtMessageHandler g_qtHandler = nullptr;

// Qt's own word for an exception that crossed its event dispatch: that is
// a fault of the code under test wherever it happens, never a warning to
// read past.
void failOnExceptionThroughQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("exception thrown from an event handler")))
        ADD_FAILURE() << "An exception crossed Qt's event dispatch: " << message.toStdString();
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A test that ended the program leaves the next one a program that has not
// ended.
class ForgetProgramEnd : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { kl::test::forgetProgramEnd(); }
};

// A test left waiting on a window nobody closes would hold its program until
// the runner's limit, hiding which test it was: past its deadline a test is
// named and the program stops. KL_TEST_DEADLINE_SECONDS changes the
// deadline (a debugger session may want more).
class Deadline : public ::testing::EmptyTestEventListener {
public:
    Deadline() : watcher_([this] { watch(); }) {}
    ~Deadline() override {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
        }
        changed_.notify_one();
        watcher_.join();
    }

private:
    using Clock = std::chrono::steady_clock;

    static std::chrono::seconds limit() {
        const QByteArray value = qgetenv("KL_TEST_DEADLINE_SECONDS");
        bool ok = false;
        const int seconds = value.toInt(&ok);
        return std::chrono::seconds(ok && seconds > 0 ? seconds : 300);
    }
    void OnTestStart(const ::testing::TestInfo& test) override {
        {
            std::lock_guard lock(mutex_);
            name_ = std::string(test.test_suite_name()) + "." + test.name();
            due_ = Clock::now() + limit();
            running_ = true;
        }
        changed_.notify_one();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        changed_.notify_one();
    }
    void watch() {
        std::unique_lock lock(mutex_);
        while (!closing_) {
            if (!running_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, due_) == std::cv_status::timeout && running_ && Clock::now() >= due_) {
                std::fprintf(stderr, "%s did not end within %lld s (a window waiting for an answer?): stopped.\n",
                             name_.c_str(), static_cast<long long>(limit().count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string name_;
    Clock::time_point due_;
    bool running_ = false;
    bool closing_ = false;
    std::thread watcher_;
};

}  // namespace

// Every test program gets one QApplication on the offscreen platform, so
// window tests and event-loop waits behave as in the program. The errors
// the code under test reports are logged into a temporary folder, never
// into the user's data folder.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_qtHandler = qInstallMessageHandler(failOnExceptionThroughQt);
    // The windows are drawn and measured with the program's fonts and style
    // (a missing face is the font test's failure to report).
    kl::useProgramFonts();
    kl::useProgramStyle();
    QTemporaryDir logFolder;
    kl::setErrorLogPath(logFolder.filePath(QStringLiteral("KL5500.log")));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetProgramEnd);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Deadline);
    return RUN_ALL_TESTS();
}
