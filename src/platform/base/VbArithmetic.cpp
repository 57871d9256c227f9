#include "platform/base/VbArithmetic.h"

#include "platform/base/AppError.h"

namespace kl {

double divide(double dividend, double divisor) {
    if (divisor == 0) raiseError(dividend == 0 ? err::Overflow : err::DivisionByZero);
    return dividend / divisor;
}

}  // namespace kl
