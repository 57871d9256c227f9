#include "rendiconto/review/ReviewPercentages.h"

#include "core/DirectivePredicates.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "platform/base/VbConvert.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/RecognisedTotals.h"
#include "rendiconto/review/ReviewCifRules.h"

#include <optional>

namespace review_percentages {

QString numero(double valore) { return kl::CStr(valore); }

// The label, then the amount padded on the left to the width left by it.
QString riga(const QString& etichetta, int larghezza, double importo) {
    return etichetta + RiempiInTesta(numero(importo), larghezza - int(etichetta.size()), QStringLiteral(" "));
}

}  // namespace review_percentages

QString TestoRiepilogoPercentuali(qint32 IdAttivita) {
    namespace rp = review_percentages;
    const QString definitivo = QStringLiteral("definitivo");
    const bool l2 = DirettivaL2OperazioniP();
    const double T = l2 ? LeggiTotaleRiconosciutoDaRevisore(IdAttivita, definitivo)
                        : LeggiTotaleRiconosciutoDaRevisorePerAttivita(IdAttivita, definitivo);
    const double D = l2 ? SommaRiconosciutoQuotePartePrincipale(IdAttivita) : SommaRiconosciutoQuoteParte(IdAttivita);
    const double I = l2 ? SommaRiconosciutoQuoteDelegateCorso(IdAttivita) : SommaRiconosciutoQuoteDelegate(IdAttivita);
    const double delega = D > 0 && T != 0 ? kl::roundHalfEven(I / T * 100, 2) : 0;
    const std::optional<double> indiretti =
        T > 0 ? CalcolaPercentualeCostiIndiretti(IdAttivita) : std::optional<double>(0.0);
    const double C = SommaRiconosciutoVociEQ(IdAttivita);
    const double realizzazione = CalcolaPercentualeRealizzazione(IdAttivita);
    const double R =
        RiconosciutoRealizzazione(IdAttivita) + kl::CDbl(SommaQuoteVoceSottovoce(IdAttivita, QStringLiteral("r"), 1));
    return righeMessaggio({QStringLiteral("Per l'attività selezionata, "),
                           QStringLiteral("l'importo totale riconosciuto ( nella sezione Dati Riconosciuto "
                                          "Certificato )"),
                           QStringLiteral("è pari ad euro: ") + rp::numero(T), QString(),
                           rp::riga(QStringLiteral("Tot. spese relative a delega:"), 45, I) +
                               QStringLiteral(" euro   pari al ") + rp::numero(delega) + QStringLiteral(" %"),
                           rp::riga(QStringLiteral("Tot. costi indiretti:"), 50, C) +
                               QStringLiteral(" euro   pari al ") +
                               (indiretti ? rp::numero(*indiretti) : QStringLiteral("n.d.")) + QStringLiteral(" % "),
                           rp::riga(QStringLiteral("Tot. spese di realizzazione:"), 45, R) +
                               QStringLiteral(" euro   pari al ") + rp::numero(realizzazione) + QStringLiteral(" %"),
                           QString()});
}
