#include "receipts/CifLimit.h"

#include "platform/base/VbConvert.h"

#include <cmath>

double LimiteCIF(double base) { return kl::roundHalfEven(base / 100 * 20, 2); }

bool CIFAllineatoAlLimite(double costiIndiretti, double limite) {
    // A hundredth of a cent over the cent is left to the doubles' rounding.
    return std::abs(costiIndiretti - limite) <= 0.01 + 1e-9;
}
