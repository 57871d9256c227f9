// Amount texts of downloaded files: ValoreImportoScaricato either raises
// its type mismatch or gives a finite number, and the lire of an amount in
// euro are always a whole number.

#include "FuzzSupport.h"

#include "core/LireEuro.h"
#include "platform/base/AppError.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString testo = fuzz::textOf(data, size);
    try {
        const double valore = ValoreImportoScaricato(testo);
        if (std::isnan(valore)) fuzz::invariantBroken("ValoreImportoScaricato gave NaN");
        const ImportoLireEuro importo = ConvertiImportoScaricato(testo, QStringLiteral("*E"));
        if (std::isfinite(importo.lire) && std::trunc(importo.lire) != importo.lire)
            fuzz::invariantBroken("lire from euro not whole");
    } catch (const kl::AppError&) {
    }
    return 0;
}
