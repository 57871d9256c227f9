#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(EndProgram, RunsTheHooksInOrderThenThrows) {
    QStringList ran;
    const int a = kl::addBeforeEndHook([&] { ran << "print job discarded"; });
    const int b = kl::addBeforeEndHook([&] {
        ran << "failing hook";
        throw std::runtime_error("printer gone");
    });
    const int c = kl::addBeforeEndHook([&] { ran << "last"; });
    const int removed = kl::addBeforeEndHook([&] { ran << "removed"; });
    kl::removeBeforeEndHook(removed);

    EXPECT_THROW(kl::EndProgram(), kl::ProgramEnded);
    EXPECT_EQ(ran, QStringList({"print job discarded", "failing hook", "last"}));

    for (const int id : {a, b, c}) kl::removeBeforeEndHook(id);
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
