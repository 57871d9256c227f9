#include "services/PartnerDelegationDownload.h"

#include "core/Globals.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "services/DownloadContainer.h"
#include "services/ServiceGlobals.h"

namespace {

// What the receipts program's download expects of a caller.
const QString kVersioneRichiesta = QStringLiteral("250");

}  // namespace

bool ScaricaPartnerEdelegheVX7310(FinestraServizi& finestra, InterruttoreTest test) {
    PuntatoreAttesa();
    ServizioCentrale servizio{QStringLiteral("SCARICOPRATICAVX7310"), TipoServizio::Ponte, test, true};
    servizio.ponteDiProva = true;
    const Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    if (!destinazione.pronta) {
        PuntatoreNormale();
        return false;
    }
    StatoTrasferimento stato = finestra.statoTrasferimento();
    const bool inviata = InviaRichiesta(finestra, destinazione,
                                        {{QStringLiteral("gruppo"), g_GrupOpe},
                                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                                         {QStringLiteral("email"), g_Email},
                                         {QStringLiteral("pratica"), g_NumPratica},
                                         {QStringLiteral("vers"), kVersioneRichiesta}});
    if (!inviata) {
        PuntatoreNormale();
        return false;
    }
    const QString risposta = stato.risposta;
    if (!RispostaScaricoAccettata(stato, /*erroreCollegamento=*/true)) return false;
    const bool salvata =
        SalvaContenitoreScarico(ContenitoreDallaRisposta(risposta), QStringLiteral("Scarico Partner e Deleghe"));
    PuntatoreNormale();
    if (!salvata) return false;
    CancellaFileTabelleDecodifica();
    return true;
}
