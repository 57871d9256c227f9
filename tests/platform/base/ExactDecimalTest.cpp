#include "platform/base/ExactDecimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The decimal "<digits>" with its last `decimals` digits after a point,
// read by the standard's correctly rounded reading.
double readInFull(quint64 digits, int decimals) {
    std::string text = std::to_string(digits);
    if (decimals > 0) {
        if (int(text.size()) <= decimals) text.insert(0, size_t(decimals + 1 - int(text.size())), '0');
        text.insert(text.size() - size_t(decimals), ".");
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Within its bounds the quotient is, bit for bit, what a full reading of the
// decimal gives; beyond them it gives nothing, and the caller reads in full.
TEST(ExactDecimal, IsTheFullReadingWithinItsBoundsAndNothingBeyond) {
    constexpr quint64 kMost = quint64(1) << 53;
    struct Case {
        quint64 digits;
        int decimals;
    };
    const Case within[] = {{0, 0},
                           {1, 1},
                           {1, 22},
                           {5, 1},
                           {15, 1},
                           {25, 2},
                           {1005, 3},
                           {123456789, 4},
                           {kMost, 0},
                           {kMost, 22},
                           {kMost, 7},
                           {kMost - 1, 15},
                           {999999999999999, 15},
                           {7, 16},
                           {33, 21}};
    for (const Case& c : within) {
        const std::optional<double> q = kl::exactDecimal(c.digits, c.decimals);
        ASSERT_TRUE(q.has_value()) << c.digits << " " << c.decimals;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*q), std::bit_cast<std::uint64_t>(readInFull(c.digits, c.decimals)))
            << c.digits << " with " << c.decimals << " decimals";
    }
    EXPECT_FALSE(kl::exactDecimal(kMost + 1, 0));
    EXPECT_FALSE(kl::exactDecimal(1, 23));
    EXPECT_FALSE(kl::exactDecimal(1, -1));

    std::mt19937_64 random(20261231);
    for (int i = 0; i < 20000; ++i) {
        const quint64 digits = random() % (kMost + 1) >> (random() % 53);
        const int decimals = int(random() % 23);
        const std::optional<double> q = kl::exactDecimal(digits, decimals);
        ASSERT_TRUE(q.has_value());
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*q), std::bit_cast<std::uint64_t>(readInFull(digits, decimals)))
            << digits << " with " << decimals << " decimals";
    }
}
