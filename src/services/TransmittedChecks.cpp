#include "services/TransmittedChecks.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

namespace transmitted_checks {

const QString kTitolo = QStringLiteral("Anomalia nella verifica delle Trasmissione");

void avvisa(const QString& testo) { kl::MsgBox(testo, kl::vbInformation, kTitolo); }

// The shared road of both checks; `avvisoChiusura` is the closing check's
// notice, empty for the current-period check.
bool verifica(FinestraServizi& finestra, const QString& annoSolare, const QString& periodo, const QString& atteso,
              const QString& avvisoChiusura) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("DPS_INVIATE"), TipoServizio::Ponte}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("v_pratica"), g_NumPratica},
                         {QStringLiteral("v_annosolare"), annoSolare},
                         {QStringLiteral("v_periodo"), periodo}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        avvisa(avvisoChiusura.isEmpty()
                   ? QStringLiteral(
                         "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono "
                         "presenti sull'archivio centrale.")
                   : avvisoChiusura);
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
    return transmitted_checks::verifica(finestra, g_AnnoSolare, QString::number(g_QuadrimestreNum),
                                        QStringLiteral("PERIODO NON TRASMESSO"), QString());
}

bool VerificaChiusuraTrasmessa(FinestraServizi& finestra) {
    return transmitted_checks::
        verifica(finestra, QStringLiteral("vuoto"), QStringLiteral("99"), QStringLiteral("PERIODO GIA TRASMESSO"),
                 QStringLiteral(
                     "Non è stato possibile verificare se i dati della dichirazione di spesa di chiusura sono "
                     "presenti sull'archivio centrale."));
}
