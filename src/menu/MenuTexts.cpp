#include "menu/MenuTexts.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"

#include <QUrl>

QString TitoloMenu() {
    QString titolo = QStringLiteral("DICHIARAZIONE DI SPESA e RENDICONTO   -   ") + g_Versione;
    if (!g_ModoEsecuzione.isEmpty()) titolo += QStringLiteral(" modalità ") + g_ModoEsecuzione;
    return titolo + QStringLiteral("   -   (KL5500)");
}

QString NotaAggiornamento(bool riscaricoNecessario) {
    const QString n = QStringLiteral(
        "NOTA: sono cambiate alcune regole per la rendicontazione finale, in particolare per le direttive OCCUPATI "
        "2001 e LEGGE 236 la spesa 1-8 TRASFERTE ALLIEVI verrà da adesso in poi consuntivata tra le Spese Generali "
        "(Sez.1 del rendiconto finale).");
    const QString p = QStringLiteral(
        "Pertanto, se si sta compilando il rendiconto di una pratica rientrante in una delle suddette direttive, è "
        "opportuno entrare in Sez.1 Dati di Consuntivo, cancellare i dati già indicati e reinserirli, in modo da "
        "applicare le nuove regole di rendicontazione.");
    const QString r = QStringLiteral(
        "Per i rendiconti già stampati in definitivo ed inviati in Regione non è necessario effettuare alcuna "
        "correzione.");
    const QString inizio = QStringLiteral("Aggiornamento dell'applicativo alla ") + g_Versione +
                           (riscaricoNecessario ? QStringLiteral(".") : QStringLiteral(" completato con successo."));
    return inizio + kACapo + n + kACapo + p + kACapo + r;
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
