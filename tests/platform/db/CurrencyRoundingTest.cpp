#include "platform/db/CurrencyRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

using kl::db::roundedTo4;
using kl::db::roundedTo4ByText;

namespace {

std::uint64_t bitsOf(double d) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// The shorter way gives exactly the printed text's number, sign of a zero
// included, for the value and for its neighbouring doubles.
void expectSameAround(double r) {
    for (const double v : {r, std::nextafter(r, -INFINITY), std::nextafter(r, INFINITY)}) {
        ASSERT_EQ(bitsOf(roundedTo4(v)), bitsOf(roundedTo4ByText(v)))
            << "value " << v << " (" << bitsOf(v) << "): " << roundedTo4(v) << " against " << roundedTo4ByText(v);
    }
}

}  // namespace

TEST(CurrencyRounding, GivesWhatPrintingWithFourDecimalsGives) {
    // Halves of the last decimal, values just short of them, carries into
    // the whole part, zeros and tiny numbers of either sign, the limits of
    // the short way and numbers past it.
    const double cases[] = {0.0,
                            -0.0,
                            0.15,
                            2.675,
                            10.25,
                            45000.25,
                            0.00005,
                            -0.00005,
                            0.00004,
                            -0.00001,
                            0.000049999999,
                            0.00015,
                            1.00005,
                            1.23455,
                            0.12345,
                            0.99995,
                            0.9999499999,
                            9999.99995,
                            -9999.99995,
                            0.30000000000000004,
                            1234567.8912,
                            123456789.12345,
                            -123456789.12344,
                            8589934591.99995,
                            8589934591.9999,
                            8589934592.0,
                            8589934592.00005,
                            -8589934592.00005,
                            99999999999.99995,
                            4503599627370495.5,
                            4503599627370497.0,
                            1e20,
                            -1e20,
                            1e-300,
                            -1e-300,
                            5e-324,
                            0.1 + 0.2,
                            1.0 / 3.0,
                            2.0 / 3.0};
    for (const double r : cases) expectSameAround(r);

    // Amounts as written: with up to eight decimals (most on the grid of
    // four), of every size up to the short way's limit and a little past.
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 200000; ++i) {
        const int decimals = int(random() % 9);
        const double scale = std::pow(10.0, decimals);
        const double top = std::pow(10.0, double(random() % 11));
        const auto units = double(random() % std::uint64_t(top * scale + 1));
        const double r = (random() % 2 ? -1.0 : 1.0) * units / scale;
        expectSameAround(r);
    }
}
