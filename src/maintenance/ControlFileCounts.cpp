#include "maintenance/ControlFileCounts.h"

#include "core/ReplyFieldRefusal.h"
#include "core/ReplyFields.h"

std::vector<qint64> ConteggiFileControllo(std::span<const QString> campi, std::span<const char16_t* const> nomi,
                                          const QString& servizio) {
    const auto campo = [&](size_t posizione, const QString& cosa) {
        const QString& testo = posizione <= campi.size() ? campi[posizione - 1] : QString();
        return CampoDiRisposta{servizio,
                               QString::number(posizione) + QStringLiteral(" (") + cosa +
                                   QStringLiteral(") di PROVVI_CONTROLLO.txt"),
                               testo};
    };
    std::vector<qint64> conteggi;
    for (size_t k = 1; k <= nomi.size(); ++k) {
        const QString file = QString::fromUtf16(nomi[k - 1]);
        const CampoDiRisposta nome = campo(2 * k - 1, QStringLiteral("nome di ") + file);
        ValoreDiRisposta(TestoDiRisposta(nome.testo), nome);
        const CampoDiRisposta conteggio = campo(2 * k, QStringLiteral("record di ") + file);
        conteggi.push_back(ValoreDiRisposta(ConteggioDiRisposta(conteggio.testo, kMassimoLong), conteggio));
    }
    return conteggi;
}
