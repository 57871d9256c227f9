#include "platform/base/DoEvents.h"
#include "services/ServiceProtocol.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "platform/ini/IniFile.h"
#include "platform/net/HttpTransfer.h"
#include "platform/sys/DesktopOpen.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceGlobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>
#include <QUrl>

#include <cmath>
#include <limits>

int PassiAnnunciati(const QString& primoPezzo, bool dimensioneInTesta) {
    double dimensione = 1024;
    if (dimensioneInTesta) {
        const qsizetype cancelletto = primoPezzo.indexOf(u'#');
        if (cancelletto >= 0) {
            bool ok = false;
            const double letta = primoPezzo.left(cancelletto).trimmed().toDouble(&ok);
            // A size that is not a number leaves the bar at one step; the
            // reply is gathered whole all the same.
            dimensione = ok ? letta : 1024;
        }
    }
    const double passi = std::nearbyint(dimensione / 1024.0);
    // Below one step (a zero, negative or "nan" size) the bar takes one; a
    // size beyond its range ("inf" included) takes its largest maximum.
    if (!(passi >= 1)) return 1;
    if (passi >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(passi);
}

namespace service_replies {

void raccogliRisposta(kl::HttpTransfer& inet, StatoTrasferimento stato, const OpzioniStato& opzioni) {
    stato.esito = true;
    stato.codice = 0;
    stato.cicloConcluso = false;
    QByteArray pezzo = inet.GetChunk(kl::HttpTransfer::ChunkSize);
    kl::DoEvents();
    if (opzioni.byte) opzioni.byte->clear();
    BarraAvanzamento* barra = opzioni.barra;
    if (barra) {
        barra->impostaMassimo(PassiAnnunciati(kl::windows1252::decode(pezzo), opzioni.dimensioneInTesta));
        barra->impostaValore(1);
    }
    while (!stato.cicloConcluso) {
        stato.risposta += kl::windows1252::decode(pezzo);
        if (opzioni.byte) opzioni.byte->append(pezzo);
        if (barra) barra->impostaValore(barra->valore() < barra->massimo() ? barra->valore() + 1 : barra->massimo());
        pezzo = inet.GetChunk(kl::HttpTransfer::ChunkSize);
        kl::DoEvents();
        if (pezzo.isEmpty()) {
            if (barra) barra->impostaValore(barra->massimo());
            stato.cicloConcluso = true;
        }
    }
}

}  // namespace service_replies

void GestisciStatoTrasferimento(int stato, kl::HttpTransfer& trasferimento, StatoTrasferimento stato_,
                                const OpzioniStato& opzioni) {
    if (stato == kl::HttpTransfer::Error) {
        kl::MsgBox(MessaggioErroreTrasmissione(trasferimento.ResponseCode(), trasferimento.ResponseInfo(),
                                               HostUploadSicuro()),
                   kl::vbCritical, QStringLiteral("Errore di trasmissione"));
        stato_.codice = trasferimento.ResponseCode();
        stato_.esito = false;
    } else if (stato == kl::HttpTransfer::ResponseCompleted) {
        service_replies::raccogliRisposta(trasferimento, stato_, opzioni);
    } else if (opzioni.etichettaStato) {
        if (stato >= 1 && stato <= 4)
            opzioni.etichettaStato(QStringLiteral("Connessione al Server ... "));
        else if (stato >= 5 && stato <= 8)
            opzioni.etichettaStato(QStringLiteral("... Downloading in corso ... "));
        else if (stato == 9 || stato == 10)
            opzioni.etichettaStato(QStringLiteral("Disconnessione dal Server ... "));
    }
}

QString MessaggioErroreTrasmissione(int codice, const QString& testo, const QString& hostSicuro) {
    QString messaggio =
        QStringLiteral("Si è verificato un errore in trasmissione, ") + QString::number(codice) + " : " + testo;
    if (codice == 12045)
        messaggio += kACapo + kACapo +
                     QStringLiteral(
                         "E' necessario installare il certificato di autorizzazione per l'accesso al "
                         "server sicuro ") +
                     hostSicuro.toUpper() + QStringLiteral(".") + kACapo +
                     QStringLiteral(
                         "Per procedere alla reinstallazione, cercare nel sistema il file CA_ROOT.DER ed "
                         "eseguire un doppio click su di esso.") +
                     kACapo + QStringLiteral("Se il file è assente dal sistema, contattare il servizio assistenza");
    else if (codice == 12007)
        messaggio += kACapo + QStringLiteral(
                                  "Provare a cambiare le impostazioni del server Proxy da PROPRIETA' di "
                                  "INTERNET EXPLORER");
    return messaggio;
}

QString HostUploadSicuro() {
    const QString valore = kl::IniFile(kl::inProgramFolder(QStringLiteral("KL5500.ini")))
                               .read(QStringLiteral("CONNESSIONE"), QStringLiteral("HOSTUPLOAD"), QString())
                               .trimmed();
    const QUrl url(valore);
    return url.isValid() && !url.host().isEmpty() ? url.host() : valore;
}

bool PaginaHtml(const QString& risposta) {
    return risposta.contains(QLatin1String("<H")) || risposta.contains(QLatin1String("<h"));
}

bool RispostaAccettata(const QString& risposta, bool esito, const OpzioniAccettazione& opzioni) {
    if (opzioni.vuotaRifiutata && risposta.isEmpty()) return false;
    if (opzioni.htmlRifiutata && PaginaHtml(risposta)) return false;
    return esito && !risposta.toUpper().contains(QLatin1String("ERRORE:"));
}

void RapportoFallimento(qint32 codice, const QString& risposta) {
    if (codice == 12045) {
        PuntatoreNormale();
        return;
    }
    if (codice != 0) {
        kl::MsgBox(QStringLiteral("Errore di connessione al server (server: ") + g_HostServizi +
                       QStringLiteral(", servizio: ") + g_ServizioCorrente +
                       QStringLiteral(
                           "). Riprovare in un secondo momento, oppure contattare il servizio di assistenza VMT "
                           "riportando questo messaggio."),
                   kl::vbCritical, QStringLiteral("Errore di connessione"));
        return;
    }
    if (PaginaHtml(risposta)) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore sul server ") + g_HostServizi +
                       QStringLiteral(" (servizio: ") + g_ServizioCorrente +
                       QStringLiteral(
                           "), cliccando su OK il sistema cercherà di visualizzare ulteriori informazioni "
                           "sull'errore. Contattare il servizio assistenza VMT riportando questo messaggio e le "
                           "informazioni visualizzate"),
                   kl::vbCritical, QStringLiteral("ERRORE"));
        MostraPaginaErroreServer(risposta);
        return;
    }
    kl::MsgBox(QStringLiteral("Operazione non riuscita (servizio: ") + g_ServizioCorrente +
                   QStringLiteral("). Il server ha restituito il seguente messaggio di errore: ") + kACapo + kACapo +
                   risposta + kACapo + kACapo +
                   QStringLiteral(
                       "Controllare i dati immessi e ritentare l'operazione, oppure contattare il servizio di "
                       "assistenza VMT riportando questo messaggio."),
               kl::vbCritical, QStringLiteral("Errore restituito dal Server"));
}

bool RispostaScaricoAccettata(StatoTrasferimento stato, bool erroreCollegamento) {
    const QString risposta = stato.risposta;
    const bool accettata = RispostaAccettata(risposta, stato.esito, {false, true}) &&
                           !(erroreCollegamento && risposta.contains(QLatin1String("ERRORE nel collegamento.")));
    PuntatoreNormale();
    if (accettata) return true;
    RapportoFallimento(0, risposta);
    kl::DoEvents();
    stato.risposta.clear();
    return false;
}

void MostraPaginaErroreServer(const QString& risposta) {
    const QString pagina = kl::inProgramFolder(QStringLiteral("ErrServer.html"));
    if (QFile::exists(pagina)) QFile::remove(pagina);
    kl::textfile::writeAll(pagina, risposta);
    // The message before told the user what to report; without a browser
    // the page would otherwise never be seen.
    if (!kl::openWithDesktop(pagina))
        kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile aprire un browser per mostrare la pagina "
                                                  "restituita dal server."),
                                   QStringLiteral("La pagina è stata salvata nel file:"), pagina}),
                   kl::vbExclamation, QStringLiteral("Errore restituito dal Server"));
}

void PuntatoreAttesa() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void PuntatoreNormale() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
