#include "core/AmountCell.h"

#include "core/Globals.h"
#include "core/LireEuro.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

QString CellaImporto(double euro) {
    if (g_Valuta == QLatin1String("LIRE"))
        return QStringLiteral("L. ") + kl::Format(kl::Variant::fromDouble(kl::roundHalfEven(euro * kLirePerEuro)),
                                                  QStringLiteral("###,###,###,##0"));
    return QStringLiteral("E. ") + kl::Format(kl::Variant::fromDouble(euro), QStringLiteral("###,###,##0.00"));
}
