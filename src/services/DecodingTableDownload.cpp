#include "services/DecodingTableDownload.h"

#include "core/ProgramVersion.h"
#include "services/DownloadContainer.h"
#include "services/ServiceGlobals.h"
#include "services/ServiceProtocol.h"

bool RichiestaTabelleDecodifica(FinestraServizi& finestra, const std::function<void(const QString&)>& statoLinea) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    const QString versione = testoVersione(versioneProgramma());
    g_ParametriServizio = QStringLiteral("&vers=") + versione;
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("AGGIORNATABELLE"), TipoServizio::Diretto,
                                                           InterruttoreTest::SceltaDatabase, false},
                                                          finestra);
    // The body begins with "&": the key is written with it.
    if (!InviaRichiesta(finestra, destinazione, {{QStringLiteral("&vers"), versione}})) return false;
    const QString risposta = stato.risposta;
    if (!RispostaScaricoAccettata(stato, /*erroreCollegamento=*/false)) return false;
    if (statoLinea) statoLinea(QStringLiteral("Elaborazione dati scaricati in corso ..."));
    const bool salvato =
        SalvaContenitoreScarico(ContenitoreDallaRisposta(risposta), QStringLiteral("Scarico Tabelle di Decodifica"));
    if (salvato && statoLinea) statoLinea(QStringLiteral("Elaborazione dati scaricati completata."));
    return salvato;
}
