#include "services/VersionCheck.h"

#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "core/TextProcedures.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

QString TestoVersioneApplicativo() { return testoVersione(versioneProgramma(), u'.'); }

namespace version_check {

// By character codes, as the versions have always been compared.
bool precede(const QString& corrente, const QString& versione) {
    return QString::compare(corrente, versione, Qt::CaseSensitive) < 0;
}

bool esitoMenu(const QString& corrente, const QString& minima, const QString& ultima) {
    if (precede(corrente, minima)) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("La presente versione dell'applicativo ( ") + corrente +
                       QStringLiteral(" ) non è aggiornata.") + kACapo +
                       QStringLiteral("Scaricare da Internet la nuova versione: ") + ultima,
                   kl::vbCritical, QStringLiteral("Controllo Versione"));
        return false;
    }
    if (corrente == ultima) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("La presente versione dell'applicativo ( ") + corrente +
                       QStringLiteral(" ) è aggiornata alla versione piu' recente."),
                   kl::vbInformation, QStringLiteral("Controllo Versione"));
        return true;
    }
    kl::MsgBox(QStringLiteral("E' disponibile una versione piu' recente dell'applicativo (") + ultima +
                   QStringLiteral(").") + kACapo + QStringLiteral("La presente versione dell'applicativo ( ") +
                   corrente + QStringLiteral(" ) è comunque utilizzabile."),
               kl::vbInformation, QStringLiteral("Controllo Versione"));
    return true;
}

bool esitoTrasmissione(const QString& risposta, const QString& corrente, const QString& minima, const QString& ultima) {
    const QString lettera = EstraiCampoN(risposta, u'#', 3);
    if (lettera == QLatin1String("S")) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Il presente applicativo ( ") + corrente +
                       QStringLiteral(" ) non è più gestito dalla Regione.") + kACapo +
                       QStringLiteral("Impossibile effettuare la trasmissione, per ulteriori informazioni contattare "
                                      "il servizio di assistenza VMT."),
                   kl::vbExclamation, QStringLiteral("Controllo Versione"));
        return false;
    }
    if (lettera == QLatin1String("A") || lettera == QLatin1String("M")) {
        const bool blocca = lettera == QLatin1String("A");
        kl::MsgBox(EstraiCampoN(risposta, u'#', 4), blocca ? kl::vbCritical : kl::vbInformation,
                   QStringLiteral("Trasmissione"));
        PuntatoreNormale();
        if (blocca) return false;
    }
    if (precede(corrente, minima)) {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("La presente versione dell'applicativo ( ") + corrente +
                       QStringLiteral(" ) non è autorizzata a trasmettere.") + kACapo +
                       QStringLiteral("Scaricare da Internet la nuova versione: ") + ultima,
                   kl::vbCritical, QStringLiteral("Controllo Versione"));
        return false;
    }
    if (precede(corrente, ultima))
        kl::MsgBox(QStringLiteral("La presente versione dell'applicativo ( ") + corrente +
                       QStringLiteral(" ) non è la più recente.") + kACapo +
                       QStringLiteral("Si consiglia di scaricare da Internet la nuova versione: ") + ultima + kACapo +
                       QStringLiteral("La trasmissione avverrà comunque."),
                   kl::vbInformation, QStringLiteral("Controllo Versione"));
    return true;
}

}  // namespace version_check

bool ControllaVersioneApplicativo(FinestraServizi& finestra, ScopoVersione scopo) {
    const bool trasmissione = scopo == ScopoVersione::Trasmissione;
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("VERSIONE")}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("applicativo"), QStringLiteral("KL5500")},
                         {QStringLiteral("anno"), QStringLiteral("2001")}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(trasmissione ? QStringLiteral("Errore in risposta del server. La risposta non contiene alcuna "
                                                 "informazione. Impossibile effettuare la trasmissione. Contattare il "
                                                 "servizio di assistenza V.M.T. riportando questo messaggio.")
                                : QStringLiteral("A causa di un errore nella risposta del server non è possibile "
                                                 "stabilire se questa versione è aggiornata."),
                   kl::vbCritical, QStringLiteral("KL5500 - Controllo Versione"));
        return false;
    }
    if (!RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer)) {
        PuntatoreNormale();
        RapportoFallimento(stato.codice, risposta);
        return false;
    }
    const QString minima = EstraiCampoN(risposta, u'#', 1);
    const QString ultima = EstraiCampoN(risposta, u'#', 2);
    const QString corrente = TestoVersioneApplicativo();
    return trasmissione ? version_check::esitoTrasmissione(risposta, corrente, minima, ultima)
                        : version_check::esitoMenu(corrente, minima, ultima);
}
