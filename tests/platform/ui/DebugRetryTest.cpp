#include "platform/ui/DebugRetry.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kl;

namespace {

class DebugRetryTest : public ::testing::Test {
protected:
    ~DebugRetryTest() override {
        setRawCommandLine(QString());
        g_ModoEsecuzione.clear();
    }

    void runAs(const QString& commandLine, const QString& runMode) {
        setRawCommandLine(commandLine);
        g_ModoEsecuzione = runMode;
    }

    // A step that fails `failures` times with error 3022, then completes.
    std::function<void()> failing(int failures) {
        return [this, failures] {
            ++runs;
            if (runs <= failures) throw AppError(3022, "Chiave duplicata");
        };
    }

    // The handler's own message, as the callers show it.
    DebugRetry& withMessage(DebugRetry& retry) {
        return retry.onError([](const AppError& e) { MsgBox(e.numberAndDescription()); });
    }

    ScriptedDialogs dlg;
    int runs = 0;
};

TEST_F(DebugRetryTest, OutsideDebugAFailureIsReportedOnceAndNotRetried) {
    runAs("", "");
    dlg.expectMessage("3022 - Chiave duplicata");
    DebugRetry retry;
    EXPECT_FALSE(withMessage(retry).run(failing(1)));
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(retry.lastError().has_value());
    EXPECT_EQ(retry.lastError()->number(), 3022);
}

TEST_F(DebugRetryTest, DebugCommandLineShowsResumeAfterEachFailureAndRetries) {
    runAs("DEBUG", "DEBUG");
    dlg.expectMessage("3022 - Chiave duplicata");
    dlg.expectMessage("RESUME").withButtons(Buttons::OkCancel).answer(Answer::Ok);
    dlg.expectMessage("3022 - Chiave duplicata");
    dlg.expectMessage("RESUME").answer(Answer::Ok);
    DebugRetry retry;
    EXPECT_TRUE(withMessage(retry).run(failing(2)));
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(retry.lastError().has_value());
    EXPECT_EQ(dlg.shown()[1].title, applicationTitle());
}

TEST_F(DebugRetryTest, CancelOnResumeStopsTheRetries) {
    runAs("DEBUG", "DEBUG");
    dlg.expectMessage("RESUME").answer(Answer::Ok);
    dlg.expectMessage("RESUME").answer(Answer::Cancel);
    DebugRetry retry;
    EXPECT_FALSE(retry.run(failing(100)));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(retry.lastError()->number(), 3022);
}

TEST_F(DebugRetryTest, PersistentFailureEndsAfterTheLastAttempt) {
    runAs("DEBUG", "DEBUG");
    for (int i = 0; i < 3; ++i) dlg.expectMessage("resume").answer(Answer::Ok);
    DebugRetry retry("resume");
    retry.maxAttempts(4);
    EXPECT_FALSE(retry.run(failing(100)));
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(retry.attempts(), 4);
}

TEST_F(DebugRetryTest, DefaultBoundEndsAPersistentFailure) {
    runAs("DEBUG", "DEBUG");
    for (int i = 1; i < DebugRetry::DefaultMaxAttempts; ++i) dlg.expectMessage("RESUME").answer(Answer::Ok);
    EXPECT_FALSE(DebugRetry().run(failing(1000)));
    EXPECT_EQ(runs, DebugRetry::DefaultMaxAttempts);
}

// Some handlers retry after their own message alone: no box, and the bound
// still ends a failure that persists.
TEST_F(DebugRetryTest, WithoutTheBoxOnlyTheReportPrecedesEachAttempt) {
    runAs("DEBUG", "DEBUG");
    dlg.expectMessage("3022 - Chiave duplicata");
    dlg.expectMessage("3022 - Chiave duplicata");
    DebugRetry retry;
    EXPECT_TRUE(withMessage(retry.withoutBox()).run(failing(2)));
    EXPECT_EQ(runs, 3);
    dlg.verify();

    runs = 0;
    DebugRetry persistente;
    persistente.withoutBox().maxAttempts(3);
    EXPECT_FALSE(persistente.run(failing(100)));
    EXPECT_EQ(runs, 3);

    runs = 0;
    runAs("debug", "DEBUG");
    EXPECT_FALSE(DebugRetry().withoutBox().run(failing(1)));
    EXPECT_EQ(runs, 1);
}

// A step that the program itself tries again is retried in any run mode,
// and still ends after the bound.
TEST_F(DebugRetryTest, AnAlwaysRetryIsRetriedOutsideDebugUpToTheBound) {
    runAs("", "");
    for (int i = 0; i < 2; ++i) dlg.expectMessage("3022 - Chiave duplicata");
    DebugRetry retry(QStringLiteral("RESUME"), DebugRetry::When::Always);
    EXPECT_TRUE(withMessage(retry.withoutBox()).run(failing(2)));
    EXPECT_EQ(runs, 3);
    dlg.verify();

    runs = 0;
    for (int i = 0; i < 3; ++i) dlg.expectMessage("3022 - Chiave duplicata");
    DebugRetry persistente(QStringLiteral("RESUME"), DebugRetry::When::Always);
    EXPECT_FALSE(withMessage(persistente.withoutBox().maxAttempts(3)).run(failing(100)));
    EXPECT_EQ(runs, 3);
}

TEST_F(DebugRetryTest, LowerCaseCommandLineGivesTheRunModeButNotTheRawRetry) {
    runAs("debug", "DEBUG");
    EXPECT_FALSE(DebugRetry().run(failing(1)));
    EXPECT_EQ(runs, 1);

    runs = 0;
    dlg.expectMessage("Resume").answer(Answer::Ok);
    EXPECT_TRUE(DebugRetry("Resume", DebugRetry::When::RunModeIsDebug).run(failing(1)));
    EXPECT_EQ(runs, 2);
}

TEST_F(DebugRetryTest, OtherErrorsPassThrough) {
    runAs("DEBUG", "DEBUG");
    DebugRetry retry;
    EXPECT_THROW(retry.run([] { throw std::logic_error("guasto"); }), std::logic_error);
}

}  // namespace
