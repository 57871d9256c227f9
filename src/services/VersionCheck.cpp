#include "services/VersionCheck.h"

#include "core/MessageLines.h"
#include "core/ProgramVersion.h"
#include "core/TextProcedures.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

QString TestoVersioneApplicativo() {
    const VersioneProgramma v = versioneProgramma();
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

bool ControllaVersioneApplicativo(FinestraServizi& finestra) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    const Destinazione destinazione = RisolviDestinazione({QStringLiteral("VERSIONE")}, finestra);
    if (!InviaRichiesta(finestra, destinazione,
                        {{QStringLiteral("applicativo"), QStringLiteral("KL5500")},
                         {QStringLiteral("anno"), QStringLiteral("2001")}}))
        return false;

    const QString risposta = stato.risposta;
    if (risposta.isEmpty()) {
        kl::MsgBox(QStringLiteral(
                       "A causa di un errore nella risposta del server non è possibile stabilire se questa versione "
                       "è aggiornata."),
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
    // By character codes, as the versions have always been compared.
    if (QString::compare(corrente, minima, Qt::CaseSensitive) < 0) {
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
