#include "services/TransmittedChecks.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

namespace transmitted_checks {

const QString kTitolo = QStringLiteral("Anomalia nella verifica delle Trasmissione");

void avvisa(const QString& testo) { kl::MsgBox(testo, kl::vbInformation, kTitolo); }

// How a caller reports an empty reply.
struct AvvisoRispostaVuota {
    QString testo;
    QString titolo = kTitolo;
    int icona = kl::vbInformation;
};

// The shared road of the checks; `avvisoChiusura` is the closing check's
// notice, empty for the current-period checks.
bool verifica(FinestraServizi& finestra, const QString& pratica, const QString& annoSolare, const QString& periodo,
              const QString& atteso, const QString& avvisoChiusura, const AvvisoRispostaVuota& vuota) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("DPS_INVIATE"), TipoServizio::Ponte}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("v_pratica"), pratica},
                         {QStringLiteral("v_annosolare"), annoSolare},
                         {QStringLiteral("v_periodo"), periodo}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(vuota.testo, vuota.icona, vuota.titolo);
        return false;
    }
    if (!RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) {
        PuntatoreNormale();
        if (!avvisoChiusura.isEmpty()) avvisa(avvisoChiusura);
        RapportoFallimento(stato.codice, risposta);
        return false;
    }
    return risposta.contains(atteso);
}

}  // namespace transmitted_checks

bool VerificaPeriodoNonTrasmesso(FinestraServizi& finestra) {
    return transmitted_checks::
        verifica(finestra, g_NumPratica, g_AnnoSolare, QString::number(g_QuadrimestreNum),
                 QStringLiteral("PERIODO NON TRASMESSO"), QString(),
                 {QStringLiteral(
                     "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono "
                     "presenti sull'archivio centrale.")});
}

bool VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const QString& NumPratica, const QString& AnnoSolare,
                                 const QString& Periodo) {
    return transmitted_checks::
        verifica(finestra, NumPratica, AnnoSolare, Periodo, QStringLiteral("PERIODO NON TRASMESSO"), QString(),
                 {QStringLiteral(
                      "Il servizio di verifica dei periodi trasmessi non ha restituito alcuna risposta: non è "
                      "possibile stabilire se il periodo risulta già trasmesso."),
                  QStringLiteral("Verifica periodo trasmesso"), kl::vbCritical});
}

bool VerificaChiusuraTrasmessa(FinestraServizi& finestra) {
    const QString avviso = QStringLiteral(
        "Non è stato possibile verificare se i dati della dichirazione di spesa di chiusura sono presenti "
        "sull'archivio centrale.");
    return transmitted_checks::verifica(finestra, g_NumPratica, QStringLiteral("vuoto"), QStringLiteral("99"),
                                        QStringLiteral("PERIODO GIA TRASMESSO"), avviso, {avviso});
}
