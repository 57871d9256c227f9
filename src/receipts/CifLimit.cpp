#include "receipts/CifLimit.h"

#include "core/CentsTolerance.h"
#include "platform/base/VbConvert.h"

double LimiteCIF(double base) { return kl::roundHalfEven(base / 100 * 20, 2); }

bool CIFAllineatoAlLimite(double costiIndiretti, double limite) { return entroCentesimi(costiIndiretti, limite, 1); }
