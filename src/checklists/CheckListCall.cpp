#include "checklists/CheckListCall.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"

bool ChiamaServizioCheckList(FinestraCheckList& finestra, const ChiamataCheckList& chiamata,
                             const QList<CampoQuery>& query) {
    if (chiamata.attesaMostrata) {
        PuntatoreAttesa();
        finestra.abilitaComandi(false);
        finestra.didascaliaAttesa(kRichiestaInoltrata);
        finestra.mostraAttesa(true);
        kl::DoEvents();
    }
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    bool inviata = false;
    try {
        const Destinazione destinazione = RisolviDestinazione(chiamata.servizio, finestra);
        inviata = destinazione.pronta && InviaRichiesta(finestra, destinazione, query);
    } catch (...) {
        finestra.abilitaComandi(true);
        throw;
    }
    finestra.abilitaComandi(true);
    if (!inviata) {
        PuntatoreNormale();
        return false;
    }
    if (chiamata.erroreInOgniForma && !PaginaHtml(stato.risposta) &&
        stato.risposta.contains(QLatin1String("ERRORE"), Qt::CaseInsensitive)) {
        // Refused like a reply of a failed transfer: the protocol's report
        // then quotes it.
        stato.esito = false;
    }
    return RispostaScaricoAccettata(stato, /*erroreCollegamento=*/false);
}

QList<CampoQuery> QueryOperatore() {
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("anno"), g_AnnGest}};
}

CampiRiga CampiDellaRiga(const QString& riga) {
    CampiRiga campi;
    ScomponiRecordIn(campi, riga, {}, QStringLiteral("ScomponiRecord"));
    return campi;
}
