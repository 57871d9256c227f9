#include "services/DossierDataDownload.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "platform/ui/RunMode.h"
#include "services/DownloadContainer.h"
#include "services/ServiceProtocol.h"

namespace dossier_data_download {

QList<CampoQuery> query(bool varianteTest, const QString& anno, const QString& pratica) {
    if (varianteTest)
        return {{QStringLiteral("gruppo"), g_GrupOpe},
                {QStringLiteral("codice"), QString::number(g_Operatore)},
                {QStringLiteral("email"), g_Email},
                {QStringLiteral("pratica"), pratica},
                {QStringLiteral("vers"), testoVersione(versioneProgramma())}};
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("anno"), anno},
            {QStringLiteral("pratica"), pratica}};
}

}  // namespace dossier_data_download

EsitoScaricoPratica ScaricaPratica(FinestraServizi& finestra, const ServizioCentrale& servizio, const QString& anno,
                                   const QString& pratica, const std::function<void(const QString&)>& statoLinea) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    const Destinazione destinazione = RisolviDestinazione(servizio, finestra);
    if (!destinazione.pronta) return EsitoScaricoPratica::IdentitaMancante;
    const bool varianteTest =
        servizio.test == InterruttoreTest::VarianteTEST && kl::rawCommandLine().toUpper() == QLatin1String("TEST");
    if (!InviaRichiesta(finestra, destinazione, dossier_data_download::query(varianteTest, anno, pratica)))
        return EsitoScaricoPratica::NonInviata;
    const QString risposta = stato.risposta;
    if (!RispostaScaricoAccettata(stato, /*erroreCollegamento=*/true)) return EsitoScaricoPratica::Rifiutata;
    if (statoLinea) statoLinea(QStringLiteral("Elaborazione dati scaricati in corso ..."));
    if (!SalvaContenitoreScarico(ContenitoreDallaRisposta(risposta), QStringLiteral("Scarico Pratica")))
        return EsitoScaricoPratica::NonSalvata;
    if (statoLinea) statoLinea(QStringLiteral("Elaborazione dati scaricati completata."));
    return EsitoScaricoPratica::Scaricata;
}

bool ScaricaDatiPratiche(FinestraServizi& finestra, InterruttoreTest test) {
    PuntatoreAttesa();
    const EsitoScaricoPratica esito =
        ScaricaPratica(finestra, {QStringLiteral("DATIPRATICHE"), TipoServizio::Ponte, test, true}, g_AnnGest,
                       g_NumPratica);
    PuntatoreNormale();
    if (esito != EsitoScaricoPratica::Scaricata) return false;
    CancellaFileScaricoPratica();
    return true;
}
