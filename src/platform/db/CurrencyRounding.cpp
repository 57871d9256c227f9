#include "platform/db/CurrencyRounding.h"

#include <QByteArray>
#include <sqlite3.h>

#include <cmath>
#include <new>

namespace kl::db {

double roundedTo4ByText(double r) {
    if (r < -4503599627370496.0 || r > 4503599627370496.0) return r;
    char* text = sqlite3_mprintf("%!.4f", r);
    if (!text) throw std::bad_alloc();
    const double rounded = QByteArray(text).toDouble();
    sqlite3_free(text);
    return rounded;
}

double roundedTo4(double r) {
    // Below 2^33 a number has at most 14 digits with its four decimals, and
    // its fraction in ten-thousandths is exact to far better than one:
    // when it lies within 0.4 of a whole number n of ten-thousandths, the
    // printing (which adds half a ten-thousandth and, at most, a few parts
    // in 10^16 of the number before cutting) writes n, whose reading back
    // is the division below, rounded once like the reading (both operands
    // are exact). Nearer the half the text decides.
    const double magnitude = std::fabs(r);
    if (!(magnitude < 8589934592.0)) return roundedTo4ByText(r);
    const double whole = std::floor(magnitude);
    const double tenThousandths = (magnitude - whole) * 10000.0;  // the subtraction is exact
    const double n = std::nearbyint(tenThousandths);
    if (std::fabs(tenThousandths - n) > 0.4) return roundedTo4ByText(r);
    const double rounded = (whole * 10000.0 + n) / 10000.0;
    // The text of a negative number starts with its sign, even when its
    // digits are all zeros.
    return r < 0 ? -rounded : rounded;
}

}  // namespace kl::db
