#include "core/SqlLiterals.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SqlNumero, FifteenSignificantDigitsWhateverTheNumber) {
    const double numbers[] = {0.0,
                              -0.0,
                              1001.0,
                              -3.0,
                              2.5,
                              0.1,
                              1.0 / 3.0,
                              999999999999999.0,
                              1e15,
                              -1e15,
                              1e16,
                              1e-7,
                              123456789012345.6,
                              4503599627370497.0,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity()};
    for (const double n : numbers) EXPECT_EQ(sqlNumero(n), QString::number(n, 'g', 15)) << n;
}

}  // namespace
