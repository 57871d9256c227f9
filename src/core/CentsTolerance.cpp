#include "core/CentsTolerance.h"

#include <algorithm>
#include <cmath>

namespace {

// The binary noise that sums and differences of euro amounts carry: an
// absolute part for amounts near zero and a relative part for the large
// ones (a thousand additions of amounts of millions stay inside it).
double rumore(double a, double b) { return 1e-9 + 1e-12 * std::max(std::abs(a), std::abs(b)); }

double tolleranza(int centesimi) { return centesimi / 100.0; }

}  // namespace

bool entroCentesimi(double a, double b, int centesimi) {
    return std::abs(a - b) <= tolleranza(centesimi) + rumore(a, b);
}

bool oltreCentesimi(double a, double b, int centesimi) { return a - b > tolleranza(centesimi) + rumore(a, b); }

bool sottoCentesimi(double a, double b, int centesimi) {
    return std::abs(a - b) < tolleranza(centesimi) - rumore(a, b);
}
