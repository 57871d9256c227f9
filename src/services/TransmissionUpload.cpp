#include "services/TransmissionUpload.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "core/ReplyContainer.h"
#include "core/cFileINI.h"
#include "platform/base/DoEvents.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "platform/net/HttpTransfer.h"
#include "platform/sys/FileMove.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"

#include <QFile>

namespace transmission_upload {

const QString kSuccesso = QStringLiteral("Trasmissione completata con successo");

void rimuovi(const QString& nomeFile) {
    const QString percorso = kl::inProgramFolder(nomeFile);
    if (QFile::exists(percorso)) QFile::remove(percorso);
}

}  // namespace transmission_upload

QString UrlBaseUpload() {
    g_cFileINI.setSezione(QStringLiteral("CONNESSIONE"));
    QString host = g_cFileINI.Leggi(QStringLiteral("HOSTUPLOAD"), QString()).trimmed();
    if (!host.contains(QLatin1String("://"))) host.prepend(QStringLiteral("https://"));
    while (host.endsWith(u'/')) host.chop(1);
    return host;
}

QString UrlUpload() { return UrlBaseUpload() + QStringLiteral("/cgi-bin/fp/upload/allegati_fp_upload"); }

void EseguiUpload(FinestraServizi& finestra) {
    finestra.statoTrasferimento().risposta.clear();
    g_ServizioCorrente = UrlBaseUpload();
    kl::HttpTransfer& inet = finestra.trasferimento();
    // No header of the program's own: the service reads the body as it
    // comes, and the transfer object adds no content type to a POST.
    inet.Execute(UrlUpload(), QStringLiteral("POST"), kl::windows1252::encode(g_ParametriServizio));
    inet.waitWhileExecuting();
}

bool UploadRiuscito(const StatoTrasferimento& stato) {
    return stato.esito && stato.risposta.contains(transmission_upload::kSuccesso);
}

void RapportoFallimentoUpload(FinestraInvio& finestra, const QString& nomeFile) {
    const StatoTrasferimento stato = finestra.statoTrasferimento();
    if (stato.codice == 12045) {
        PuntatoreNormale();
        transmission_upload::rimuovi(nomeFile);
        finestra.scaricaAlTermine();
        return;
    }
    if (stato.codice != 0) {
        kl::MsgBox(QStringLiteral("Errore di connessione al server (server di destinazione: ") + g_ServizioCorrente +
                       QStringLiteral(
                           "). Riprovare in un secondo momento, oppure contattare il servizio di assistenza VMT "
                           "riportando questo messaggio."),
                   kl::vbCritical, QStringLiteral("Errore di connessione"));
        return;
    }
    if (PaginaHtml(stato.risposta)) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore sul server ") + g_HostServizi +
                       QStringLiteral(
                           ", cliccando su OK il sistema cercherà di visualizzare ulteriori informazioni "
                           "sull'errore. Contattare il servizio assistenza VMT riportando questo messaggio e le "
                           "informazioni visualizzate"),
                   kl::vbCritical, QStringLiteral("ERRORE"));
        MostraPaginaErroreServer(stato.risposta + kACapo);
        return;
    }
    kl::MsgBox(QStringLiteral("Operazione non riuscita (server di destinazione: ") + g_ServizioCorrente +
                   QStringLiteral("). Il server ha restituito il seguente messaggio di errore: ") + kACapo + kACapo +
                   stato.risposta + kACapo + kACapo +
                   QStringLiteral(
                       "Controllare i dati immessi e ritentare l'operazione, oppure contattare il servizio di "
                       "assistenza VMT riportando questo messaggio."),
               kl::vbCritical, QStringLiteral("Errore restituito dal Server"));
}

bool InviaFileDichiarazione(FinestraInvio& finestra, const QString& testoTrasmissione, const QString& nomeFile) {
    g_ParametriServizio = testoTrasmissione;
    EseguiUpload(finestra);
    if (UploadRiuscito(finestra.statoTrasferimento())) return true;
    RapportoFallimentoUpload(finestra, nomeFile);
    return false;
}

bool InviaFileR1(FinestraInvio& finestra, const QString& nomeFile) {
    g_ParametriServizio = LeggiFileTestoApp(nomeFile);
    const bool debug = g_ModoEsecuzione == QLatin1String("DEBUG");
    if (debug) {
        kl::MsgBox(QStringLiteral("Modifico il nome dell'allegato in modo che venga scartato."), kl::vbOKOnly,
                   kl::applicationTitle());
        g_ParametriServizio.prepend(QStringLiteral("PROVA_ver_") + testoVersione(versioneProgramma()) + u'_');
    }
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();

    StatoTrasferimento stato = finestra.statoTrasferimento();
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) {
        kl::MsgBox(QStringLiteral("Trasmissione NON effettuata ma considerata tale."), kl::vbInformation,
                   QStringLiteral("MODALITA' FUNZIONARIO"));
        // Nothing left the program: the caller marks and registers nothing.
        stato.risposta = QStringLiteral("MODALITA' FUNZIONARIO");
        stato.esito = true;
        return false;
    }
    if (debug && kl::MsgBox(QStringLiteral("Effettuare realmente la trasmissione?"), kl::vbYesNo,
                            QStringLiteral("DEBUG")) != kl::Answer::Yes) {
        g_ServizioCorrente = UrlBaseUpload();
        stato.risposta = transmission_upload::kSuccesso;
        stato.esito = true;
    } else {
        if (debug)
            kl::MsgBox(QStringLiteral("Hai confermato la trasmissione!!!!!"), kl::vbOKOnly, kl::applicationTitle());
        EseguiUpload(finestra);
    }

    if (!UploadRiuscito(stato)) {
        RapportoFallimentoUpload(finestra, nomeFile);
        return false;
    }
    PuntatoreNormale();
    kl::moveFile(kl::inProgramFolder(nomeFile), kl::inProgramFolder(QStringLiteral("Trasmissioni")) + u'/' + nomeFile);
    finestra.scaricaAlTermine();
    return true;
}
