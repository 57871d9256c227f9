#include "consuntivo/PercentageSummary.h"

#include "core/CentsTolerance.h"
#include "core/RecordLines.h"
#include "platform/base/VbConvert.h"
#include "receipts/ConnectionScope.h"
#include "receipts/QuoteShareSums.h"
#include "receipts/RealisationPercentages.h"

namespace {

// The part's share of `totale` less `meno`, 0 where the two agree to the
// cent.
double percentuale(double parte, double totale, double meno, const OpzioniCalcoloRiepilogo& opzioni) {
    if (entroCentesimi(totale, meno, 0)) return 0;
    const double divisore = totale - meno;
    return kl::roundHalfEven(opzioni.centoPerParte ? 100 * parte / divisore : parte / divisore * 100, 2);
}

QString numero(double valore) { return kl::CStr(kl::Variant::fromDouble(valore)); }

// The label followed by the amount right-aligned so that the line reaches
// the width.
QString riga(const QString& etichetta, double importo, int larghezzaRiga) {
    return etichetta + CompletaConSpazi(numero(importo), larghezzaRiga - int(etichetta.size()));
}

}  // namespace

PercentualiRiepilogo CalcolaPercentualiRiepilogo(const ImportiRiepilogoPercentuali& importi, bool cifForfait,
                                                 const OpzioniCalcoloRiepilogo& opzioni) {
    PercentualiRiepilogo p;
    if (importi.totale == 0) return p;
    p.delega = percentuale(importi.delegate, importi.totale, 0, opzioni);
    p.costiIndiretti =
        percentuale(importi.costiIndiretti, importi.totale, cifForfait ? importi.costiIndiretti : 0, opzioni);
    p.realizzazione = percentuale(importi.realizzazione, importi.totale, 0, opzioni);
    return p;
}

ImportiRiepilogoPercentuali LeggiImportiRiepilogoPercentuali(qint32 IdAttivita, double totale) {
    ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
    ImportiRiepilogoPercentuali importi;
    importi.totale = totale;
    importi.delegate = SommaRiconosciutoQuoteDelegate(IdAttivita);
    importi.costiIndiretti = SommaRiconosciutoVociEQ(IdAttivita);
    importi.realizzazione = RiconosciutoRealizzazione(IdAttivita) +
                            kl::CDbl(kl::Variant(SommaQuoteVoceSottovoce(IdAttivita, QStringLiteral("r"), 1)));
    return importi;
}

QString TestoRiepilogoPercentuali(const QString& totaleMostrato, const ImportiRiepilogoPercentuali& importi,
                                  const PercentualiRiepilogo& percentuali, const OpzioniTestoRiepilogo& opzioni) {
    const QString aCapo = QStringLiteral("\r\n");
    const QString testa = opzioni.formaSez1P ? QStringLiteral(
                                                   "Per l'attività selezionata l'importo totale "
                                                   "riconosciuto è pari ad euro: ")
                                             : QStringLiteral("Per l'attività selezionata:") + aCapo +
                                                   QStringLiteral(" l'importo totale riconosciuto è pari ad euro: ");
    return testa + totaleMostrato + aCapo + aCapo +
           riga(QStringLiteral("Tot. spese relative a delega:"), importi.delegate, 45) +
           QStringLiteral(" euro   pari al ") + numero(percentuali.delega) + QStringLiteral(" %") + aCapo +
           riga(QStringLiteral("Tot. costi indiretti:"), importi.costiIndiretti, 50) +
           QStringLiteral(" euro   pari al ") + numero(percentuali.costiIndiretti) +
           (opzioni.formaSez1P ? QStringLiteral(" %") : QStringLiteral(" % ")) + aCapo +
           riga(QStringLiteral("Tot. spese di realizzazione:"), importi.realizzazione, 45) +
           QStringLiteral(" euro   pari al ") + numero(percentuali.realizzazione) + QStringLiteral(" %") + aCapo;
}
