#include "services/TransmittedChecks.h"

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

#include <optional>

namespace transmitted_checks {

const QString kTitolo = QStringLiteral("Anomalia nella verifica delle Trasmissione");

void avvisa(const QString& testo) { kl::MsgBox(testo, kl::vbInformation, kTitolo); }

// How a caller reports an empty reply.
struct AvvisoRispostaVuota {
    QString testo;
    QString titolo = kTitolo;
    int icona = kl::vbInformation;
};

struct Domanda {
    QString pratica;
    QString annoSolare;
    QString periodo;
    InterruttoreTest test = InterruttoreTest::Nessuno;
};

// The shared road of the checks: the accepted reply, or nothing after a
// failure told to the user. `avvisoChiusura` is the closing check's notice,
// empty for the current-period checks.
std::optional<QString> risposta(FinestraServizi& finestra, const Domanda& domanda, const QString& avvisoChiusura,
                                const AvvisoRispostaVuota& vuota) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("DPS_INVIATE"), TipoServizio::Ponte, domanda.test}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("v_pratica"), domanda.pratica},
                         {QStringLiteral("v_annosolare"), domanda.annoSolare},
                         {QStringLiteral("v_periodo"), domanda.periodo}}))
        return std::nullopt;

    const QString testo = stato.risposta;
    if (testo.isEmpty()) {
        kl::MsgBox(vuota.testo, vuota.icona, vuota.titolo);
        return std::nullopt;
    }
    if (!RispostaAccettata(testo, stato.esito, kRifiutaPagineServer)) {
        PuntatoreNormale();
        if (!avvisoChiusura.isEmpty()) avvisa(avvisoChiusura);
        RapportoFallimento(stato.codice, testo);
        return std::nullopt;
    }
    return testo;
}

EsitoPeriodo esitoPeriodo(const std::optional<QString>& testo) {
    if (!testo) return EsitoPeriodo::NonVerificato;
    if (testo->contains(QLatin1String("PERIODO NON TRASMESSO"))) return EsitoPeriodo::NonTrasmesso;
    if (testo->contains(QLatin1String("PERIODO GIA TRASMESSO"))) return EsitoPeriodo::GiaTrasmesso;
    return EsitoPeriodo::NessunoDeiDue;
}

}  // namespace transmitted_checks

EsitoPeriodo VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const OpzioniPeriodoTrasmesso& opzioni) {
    using namespace transmitted_checks;
    return esitoPeriodo(
        risposta(finestra, {g_NumPratica, g_AnnoSolare, QString::number(g_QuadrimestreNum), opzioni.test}, QString(),
                 {QStringLiteral(
                      "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono "
                      "presenti sull'archivio centrale."),
                  kTitolo, opzioni.iconaRispostaVuota}));
}

EsitoPeriodo VerificaPeriodoNonTrasmesso(FinestraServizi& finestra, const QString& NumPratica,
                                         const QString& AnnoSolare, const QString& Periodo) {
    using namespace transmitted_checks;
    return esitoPeriodo(risposta(finestra, {NumPratica, AnnoSolare, Periodo}, QString(),
                                 {QStringLiteral("Il servizio di verifica dei periodi trasmessi non ha restituito "
                                                 "alcuna risposta: non è possibile stabilire se il periodo risulta "
                                                 "già trasmesso."),
                                  QStringLiteral("Verifica periodo trasmesso"), kl::vbCritical}));
}

bool VerificaChiusuraTrasmessa(FinestraServizi& finestra) {
    using namespace transmitted_checks;
    const QString avviso = QStringLiteral(
        "Non è stato possibile verificare se i dati della dichirazione di spesa di chiusura sono presenti "
        "sull'archivio centrale.");
    const std::optional<QString> testo =
        risposta(finestra, {g_NumPratica, QStringLiteral("vuoto"), QStringLiteral("99")}, avviso, {avviso});
    return testo && testo->contains(QLatin1String("PERIODO GIA TRASMESSO"));
}
