#include "core/CentsTolerance.h"

#include <gtest/gtest.h>

namespace {

struct Confronto {
    double a;
    double b;
    int centesimi;
    bool entro;
    bool oltre;
    bool sotto;
};

// Each boundary from both sides, with amounts whose sums and differences
// are not exact in binary, and with large amounts where one cent is still
// told from none.
TEST(CentsTolerance, AWholeCentAtTheBoundaryAndTheBinaryNoiseOfSums) {
    const Confronto casi[] = {
        {108.22 + 123.45, 231.67, 0, true, false, false},
        {108.22 + 123.46, 231.67, 0, false, true, false},
        {100.10 + 200.20, 300.30, 0, true, false, false},
        {300.30, 300.31, 0, false, false, false},
        {300.31, 300.30, 0, false, true, false},
        {300.305, 300.30, 0, false, true, false},
        {2.14 - 1.14, 0.0, 100, true, false, false},
        {2.15 - 1.14, 0.0, 100, false, true, false},
        {0.0, 2.14 - 1.14, 100, true, false, false},
        {0.0, 2.15 - 1.14, 100, false, false, false},
        {10.01, 10.00, 1, true, false, false},
        {10.00, 10.01, 1, true, false, false},
        {10.02, 10.00, 1, false, true, false},
        {10.00, 10.02, 1, false, false, false},
        {10.015, 10.00, 1, false, true, false},
        {2.02, 2.01, 1, true, false, false},
        {2.03, 2.01, 1, false, true, false},
        {2.015, 2.01, 1, true, false, true},
        {1234567.89 + 0.01, 1234567.89, 1, true, false, false},
        {1234567.89 + 0.02, 1234567.89, 1, false, true, false},
        {987654321.12, 987654321.11, 0, false, true, false},
        {-5.01, -5.00, 1, true, false, false},
        {-5.00, -5.02, 1, false, true, false},
        {100.009, 100.00, 1, true, false, true},
        {90.01, 90.00, 1, true, false, false},
        {100.00, 100.01, 1, true, false, false},
        {120.04, 120.00, 5, true, false, true},
        {120.05, 120.00, 5, true, false, false},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(entroCentesimi(c.a, c.b, c.centesimi), c.entro) << c.a << " " << c.b << " " << c.centesimi;
        EXPECT_EQ(oltreCentesimi(c.a, c.b, c.centesimi), c.oltre) << c.a << " " << c.b << " " << c.centesimi;
        EXPECT_EQ(sottoCentesimi(c.a, c.b, c.centesimi), c.sotto) << c.a << " " << c.b << " " << c.centesimi;
    }
}

}  // namespace
