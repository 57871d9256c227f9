#pragma once

#include <QtGlobal>

#include <optional>

namespace kl {

// The double a decimal stands for, from the whole of its digits and its
// count of decimals, without reading its text again: a whole of at most
// 2^53 and a power of ten of at most 22 are both doubles held exactly, so
// the one rounding of their quotient (to the nearest, a tie to even) is
// the decimal's correctly rounded value, the one a full reading gives.
// Nullopt beyond those bounds, where only a full reading is exact.
inline std::optional<double> exactDecimal(quint64 digits, int decimals) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits > (quint64(1) << 53) || decimals < 0 || decimals > 22) return std::nullopt;
    return decimals == 0 ? double(digits) : double(digits) / kPowers[decimals];
}

}  // namespace kl
