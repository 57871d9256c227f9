#include "platform/ui/RunningCommands.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A command started while another runs is not run; an error ends the
// command and frees the window.
TEST(RunningCommands, OneAtATime) {
    kl::RunningCommands commands;
    int runs = 0;
    commands.run([&] {
        ++runs;
        EXPECT_TRUE(commands.any());
        commands.run([&] { ++runs; });
    });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(commands.any());
    EXPECT_THROW(commands.run([] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_FALSE(commands.any());
    commands.run([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

}  // namespace
