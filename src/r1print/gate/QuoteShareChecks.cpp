#include "r1print/gate/QuoteShareChecks.h"

#include "core/DirectiveYearRules.h"
#include "core/DossierActivityPredicates.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/UnpaidReceipts.h"
#include "receipts/UnpaidReceiptsQuestions.h"
#include "services/ServiceProtocol.h"

#include <memory>

namespace {

bool stampaNonConsentita() {
    kl::MsgBox(
        QStringLiteral("Fino quando la situazione non verrà corretta non sarà possibile porocedere alla stampa del "
                       "Modello R1Consuntivo."));
    return false;
}

// The exclusive opening for the removal; empty, after its message, when it
// is refused.
std::unique_ptr<ConnessioneVX7310Scope> aperturaEsclusiva() {
    try {
        return std::make_unique<ConnessioneVX7310Scope>(QStringLiteral("ESCLUSIVO"));
    } catch (const kl::AppError& e) {
        const bool inUso = e.number() == 3356 || e.number() == 3045;
        kl::MsgBox(inUso ? QStringLiteral("Attenzione: altri utenti sono connessi alla base dati di VX7310.")
                         : e.description(),
                   kl::vbInformation);
        return nullptr;
    }
}

}  // namespace

bool ControllaGiustificativiNonQuietanzati() {
    auto connessione = std::make_unique<ConnessioneVX7310Scope>(QStringLiteral("MULTIUTENZA"));
    const QString elenco = ElencaGiustificativiNonQuietanzati();
    if (elenco.isEmpty()) return true;
    if (!CancellazioneNonQuietanzatiConfermata(ScriviElencoNonQuietanzati(elenco))) return stampaNonConsentita();
    connessione.reset();
    connessione = aperturaEsclusiva();
    if (!connessione) return false;
    CancellaQuoteGiustificativiNonQuietanzati();
    connessione.reset();
    return StampaDopoRimozioneConfermata();
}

bool ControllaQuoteCIFForfait(FinestraServizi& finestra) {
    if (!DirettivaConSezioneVAOre() || g_RendicontoTrasmesso || g_Autocertificato != QLatin1String("S") ||
        PraticaSenzaCorsiStrutturati())
        return true;
    {
        ConnessioneVX7310Scope connessione;
        if (!EsisteQuotaParteForfaitPraticaPOR4(g_NumPratica)) return true;
    }
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica selezionata sono presenti una o più quote parte CIF a "
                                              "forfait gestite in una modalità ora non più prevista."),
                               QStringLiteral("Deve essere utilizzato l'automatismo proposto in fase di avvio "
                                              "dell'applicativo che provvederà a rimuove le quote parte CIF."),
                               QStringLiteral("e ad aggiornare coerentemente l'importo del consuntivo."),
                               QStringLiteral("Non è possibile procedere alla TRASMISSIONE.")}),
               kl::vbInformation, QStringLiteral("Controllo quote parte CIF a forfait."));
    return false;
}
