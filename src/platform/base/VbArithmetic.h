#pragma once

// Arithmetic of doubles as the original program's evaluates it, where it
// differs from plain IEEE doubles.

namespace kl {

// The program's division of doubles: x / 0 raises 11 (division by zero),
// 0 / 0 raises 6 (overflow); otherwise the plain quotient.
double divide(double dividend, double divisor);

}  // namespace kl
