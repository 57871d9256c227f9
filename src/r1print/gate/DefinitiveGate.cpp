#include "r1print/gate/DefinitiveGate.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "maintenance/ReloadMessages.h"
#include "platform/ui/Dialogs.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/gate/CompletenessChecks.h"
#include "r1print/gate/QuoteShareChecks.h"
#include "receipts/ConnectionScope.h"
#include "receipts/ReceiptsLink.h"
#include "services/DecodingTableInstall.h"
#include "services/ServiceProtocol.h"
#include "transmission/TransmissionGlobals.h"

namespace {

const QString kTitoloSpese = QStringLiteral("Impossibile procedere con i controlli sulle spese.");

void informa(const QStringList& righe, const QString& titolo) {
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, titolo);
}

// g_cnVX7310 closed however the scope is left.
struct ChiusuraConnessioneVX7310 {
    ~ChiusuraConnessioneVX7310() { ChiudiConnessioneVX7310(); }
};

bool speseApprovate() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Per poter procedere deve essere effettuata una verifica sulle spese "
                                              "approvate."),
                               QStringLiteral("(E' necessario che la connessione ad internet si attiva).")}));
    return true;
}

// Steps 8 to 11: the partners and delegable items, with the receipts
// database held exclusively from the probe to the last reload.
bool partnerEDeleghe(FinestraCancello& finestra) {
    ChiusuraConnessioneVX7310 chiusura;
    if (!VerificaAperturaDB()) return false;
    // The whole-table handle is taken before the probe's connection goes,
    // so that nobody else gets in between.
    DbVX7310Scope db;
    ChiudiConnessioneVX7310();
    return PartnerEDelegheVerificati([&finestra] { return finestra.ScaricaPartnerEdelegheVX7310(); });
}

bool tabelleDecodifica(FinestraCancello& finestra) {
    return TabelleDecodificaAggiornate(QStringLiteral("rendiconto"),
                                       [&finestra] { return finestra.MostraScaricoTabelleDecodifica(); });
}

bool richiestaSblocco(FinestraCancello& finestra) {
    const QString richiesta = finestra.VerificaRichiestaSblocco();
    if (richiesta == QLatin1String("Richiesta di sblocco del Consuntivo") ||
        richiesta == QLatin1String("Richiesta di sblocco del Rendiconto") ||
        richiesta == QLatin1String("Richiesta di sblocco del Consuntivo e del Rendiconto")) {
        if (kl::MsgBox(righeMessaggio(
                           {QStringLiteral("Per la pratica selezionata risulta essere stata inviata la ") + richiesta,
                            QStringLiteral("Per poter proseguire tale richiesta deve essere annullata."),
                            QStringLiteral("Confermi la cancellazione della richiesta?")}),
                       kl::vbYesNo, QStringLiteral("Verifica presenza richieste di sblocco")) != kl::Answer::Yes)
            return false;
        if (!finestra.AnnullaRichiestaSblocco()) {
            kl::MsgBox(righeMessaggio(
                {QStringLiteral("A causa di una anomalia l'annullamento della richiesta di sblocco non è andato a buon "
                                "fine."),
                 QStringLiteral("è possibile ritentare l'operazione, se il problema persiste contattare l'assistenza "
                                "riportando questo messaggio.")}));
            return false;
        }
        kl::MsgBox(QStringLiteral("La richiesta di sblocco è stata annullata correttamente."));
        return true;
    }
    if (richiesta == QLatin1String("Controllo non effettuabile")) {
        informa({QStringLiteral("La verifica sulla possibilità di inviare i dati del rendiconto non è andata a buon "
                                "fine."),
                 QStringLiteral("Non è possibile proseguire con i controlli relativi alla "),
                 QStringLiteral("corretta compilazione del rendiconto. E' possibile ritentare l'operazione."),
                 QStringLiteral("Se il problema persiste, contattare l'assistenza tecnica riportando questo "
                                "messaggio.")},
                QStringLiteral("Verifica richieste di Sblocco."));
        finestra.mostraAttesa(false);
        PuntatoreNormale();
        return false;
    }
    return true;
}

// Steps 5 to 14, for a final report not yet transmitted.
bool controlliPrimaDellInvio(FinestraCancello& finestra) {
    speseApprovate();
    if (!finestra.ScaricaDatiPratiche()) {
        informa(RigheScaricoNonRiuscito(QStringLiteral("sulle spese approvate.")), kTitoloSpese);
        return false;
    }
    if (!AggiornaSpeseDaScarico()) {
        informa(RigheSituazioneNonAggiornata(QStringLiteral("delle spese"), QStringLiteral("dal menù principale."),
                                             QStringLiteral("Non è possibile procedere con l'invio.")),
                QStringLiteral("Controllo spese"));
        return false;
    }
    return partnerEDeleghe(finestra) && tabelleDecodifica(finestra) && richiestaSblocco(finestra) &&
           ControllaQuoteCIFForfait(finestra);
}

}  // namespace

void StampaDefinitivaETrasmissione(FinestraCancello& finestra) {
    // The receipts database is let go however the gate ends.
    ChiusuraConnessioneVX7310 chiusura;
    struct ChiusuraDb {
        ~ChiusuraDb() { ChiudiDbVX7310(); }
    } chiusuraDb;

    if (!ControllaGiustificativiNonQuietanzati()) return;
    if (!finestra.ControllaCambioCodiceOperatore()) {
        g_InvioDaStTrasm = false;
        return;
    }
    g_InvioDaStTrasm = finestra.ConsentiInvioRendiconto();
    if (g_RendicontoTrasmesso) {
        g_TipoStampa = QStringLiteral("Definitiva");
        finestra.MostraInvio();
        return;
    }
    if (!controlliPrimaDellInvio(finestra)) return;
    g_TipoStampa = QStringLiteral("Definitiva");
    if (VerificaCompletezzaRendiconto(finestra)) finestra.MostraInvio();
}
