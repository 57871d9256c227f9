#include "rendiconto/RendRowKeys.h"

namespace rendiconto {

std::optional<Chiave> chiaveCriterio(const QStringList& numeri, std::initializer_list<QString> testi) {
    const std::optional<ricarica_scarico::ChiaveNumerica> valori = ricarica_scarico::chiaveDeiLetterali(numeri);
    if (!valori) return std::nullopt;
    return ricarica_scarico::chiaveConTesti(*valori, testi);
}

}  // namespace rendiconto
