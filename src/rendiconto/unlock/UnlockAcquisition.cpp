#include "rendiconto/unlock/UnlockAcquisition.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/unlock/UnlockRecord.h"
#include "rendiconto/unlock/UnlockReset.h"
#include "services/VersionCheck.h"

namespace unlock_acquisition {

const QString kRiprova = QStringLiteral(
    "E' possibile ritentare. Se il problema persiste contattare l'assitenza tecnica riportando questo messaggio.");

void informa(const QString& testo, const QString& titolo) { kl::MsgBox(testo, kl::vbInformation, titolo); }

QString perLaPratica() { return QStringLiteral("Per la pratica ") + g_NumPratica; }

void letturaFallita() {
    informa(QStringLiteral("Operazione di sblocco (fase verifica) non riuscita. ") + kRiprova,
            QStringLiteral("Sblocco pratica: Anomalia nel servizio di lettura dati."));
}

void erroreArchivio(const kl::AppError& errore, const QString& operazione, const QString& titolo) {
    kl::logError(errore, QStringLiteral("AcquisisciSblocco"));
    informa(operazione + QStringLiteral(" (") + errore.numberAndDescription() + QStringLiteral("). ") + kRiprova,
            titolo);
}

// The central request copied into the local row, then the refresh. A field
// of the record its row cannot take is named in the failure's box.
void allineamentoFallito(const RecordSbloccoCentrale& centrale) {
    const QString rifiuto = CampoSbloccoRifiutato(centrale);
    kl::MsgBox(QStringLiteral("L'operazione di allineamento dei dati non è andata a buon fine. E' possibile "
                              "ritentare l'operazione. Se il tpoblema persisite contattare l'assistenza tecnica "
                              "riportando questo messaggio.") +
               (rifiuto.isEmpty() ? QString() : QStringLiteral("\r\n") + rifiuto + u'.'));
}

bool allinea(FinestraSblocco& finestra, const RecordSbloccoCentrale& centrale) {
    if (!AggiornaSbloccoPratica(centrale)) {
        allineamentoFallito(centrale);
        return false;
    }
    finestra.aggiorna();
    return true;
}

// Step 12: the local reset of the request the central archive holds as
// carried out. When it fails, the local row is recorded as authorised and
// marked as owing its reset, both or neither, so that the next acquisition
// completes it.
void applica(FinestraSblocco& finestra, const RecordSbloccoCentrale& centrale) {
    const QDate data = DataCentrale(centrale.DataRichiesta);
    if (ApplicaSblocco(centrale.Tipologia, data) != EsitoSblocco::NonApplicato) {
        if (allinea(finestra, centrale)) ChiudiBaseDatiVX7310();
        return;
    }
    RecordSbloccoCentrale autorizzata = centrale;
    autorizzata.Stato = QStringLiteral("2");
    bool registrata = false;
    try {
        kl::Transaction transazione(databaseAperto(g_dbKL5500));
        if (AggiornaSbloccoPratica(autorizzata)) {
            SegnaSbloccoDaApplicare(data);
            transazione.commit();
            registrata = true;
        }
    } catch (const kl::AppError& errore) {
        kl::logError(errore, QStringLiteral("AcquisisciSblocco"));
    }
    if (registrata) {
        finestra.aggiorna();
    } else {
        allineamentoFallito(autorizzata);
    }
}

// Steps 2 to 4: the receipts database held exclusively through g_dbVX7310.
bool accessoEsclusivo() {
    ChiudiBaseDatiVX7310();
    if (!VerificaAperturaDB(ScopoAccessoEsclusivo::Aggiornamento)) {
        informa(QStringLiteral("Per poter consentire le operazioni di aggiornamento degli archivi, nessun altro "
                               "utente deve essere connesso alla base dati di VX7310."),
                QStringLiteral("Altri utenti connessi a VX7310 operazione non consentita."));
        return false;
    }
    try {
        ApriDbVX7310();
    } catch (const kl::AppError& errore) {
        ChiudiConnessioneVX7310();
        erroreArchivio(errore, QStringLiteral("Non è stato possibile aprire la base dati di VX7310"),
                       QStringLiteral("Altri utenti connessi a VX7310 operazione non consentita."));
        return false;
    }
    ChiudiConnessioneVX7310();
    return true;
}

QString descrizioneStato(const QString& stato) {
    try {
        const QString descrizione = DescrizioneStatoSblocco(stato);
        if (!descrizione.isEmpty()) return descrizione;
    } catch (const kl::AppError& errore) {
        kl::logError(errore, QStringLiteral("AcquisisciSblocco"));
    }
    return QStringLiteral("stato ") + stato;
}

// Steps 7 to 9; true when the request is authorised and goes on to step 10.
bool autorizzata(FinestraSblocco& finestra, const RecordSbloccoCentrale& centrale) {
    const RichiestaSbloccoLocale locale = finestra.richiestaLocale();
    const QDate dataCentrale = DataCentrale(centrale.DataRichiesta);
    const QDate dataLocale = DataCentrale(locale.DataRichiesta);
    if (!dataCentrale.isValid() || dataCentrale < dataLocale) {
        informa(righeMessaggio(
                    {QStringLiteral("La richiesta in corso di elaborazione non è presente negli archivi centrali."),
                     QStringLiteral("Per garantire il corretto funzionamento dell'applicativo deve essere rimossa "
                                    "dall'archivio locale."),
                     QStringLiteral("(Se necessario, procedere all'invio di una nuova richiesta).")}),
                QStringLiteral("Controllo coerenza dati."));
        try {
            RimuoviRichiestaSblocco(locale.DataRichiesta);
        } catch (const kl::AppError& errore) {
            erroreArchivio(errore, QStringLiteral("Non è stato possibile rimuovere la richiesta dall'archivio locale"),
                           QStringLiteral("Controllo coerenza dati."));
            return false;
        }
        finestra.aggiorna();
        return false;
    }
    if (centrale.Tipologia != locale.Tipologia) {
        informa(righeMessaggio({perLaPratica(), QStringLiteral(" la tipologia di sblocco richiesta risulta essere"),
                                QStringLiteral("di tipo ") + centrale.Tipologia,
                                QStringLiteral("con data ") + centrale.DataRichiesta,
                                QStringLiteral(" (i dati non corrispondo a quelli locali)."),
                                QStringLiteral("Verrà effettuato l'allineamento della base dati.")}),
                QStringLiteral("Allineamento dati centrali"));
        allinea(finestra, centrale);
        return false;
    }
    const QString titolo = QStringLiteral("Verifica autorizzazione");
    const QString& stato = centrale.Stato;
    if (stato == QLatin1String("2")) return true;
    if (stato == QLatin1String("1")) {
        informa(righeMessaggio({perLaPratica(), QStringLiteral(" la richiesta di sblocco"),
                                QStringLiteral("non è ancora stata autorizzata "),
                                QStringLiteral("Riprovare in seguito.")}),
                titolo);
    } else if (stato == QLatin1String("3")) {
        // Carried out centrally while the reset of this very request failed
        // locally: completed now. Any other request carried out centrally,
        // even one whose local row still says authorised (its alignment
        // failed after the reset), is only aligned: a reset repeated after a
        // new print would undo it.
        bool daApplicare = false;
        try {
            daApplicare = dataCentrale == dataLocale && SbloccoDaApplicare(dataCentrale);
        } catch (const kl::AppError& errore) {
            erroreArchivio(errore, QStringLiteral("Non è stato possibile leggere lo stato della richiesta locale"),
                           titolo);
            return false;
        }
        if (daApplicare) {
            applica(finestra, centrale);
            return false;
        }
        informa(righeMessaggio({perLaPratica(), QStringLiteral(" la richiesta di sblocco"),
                                QStringLiteral("risulta essere già stata effettuata.E' necessario richiederne una "
                                               "nuova.")}),
                titolo);
        allinea(finestra, centrale);
    } else if (stato == QLatin1String("5")) {
        informa(righeMessaggio(
                    {perLaPratica(), QStringLiteral(" la richiesta di sblocco"), QStringLiteral("è stata rifiutata.")}),
                titolo);
        allinea(finestra, centrale);
    } else {
        informa(righeMessaggio({perLaPratica(), QStringLiteral(" la richiesta di sblocco"), descrizioneStato(stato)}),
                titolo);
    }
    return false;
}

}  // namespace unlock_acquisition

bool ConfermaCollegamento() {
    return kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                      QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                      QStringLiteral("con il vostro Provider")}),
                      kl::vbOKCancel + kl::vbInformation, QStringLiteral("Scarico Dati")) == kl::Answer::Ok;
}

void ChiudiBaseDatiVX7310() {
    try {
        ChiudiDbVX7310();
    } catch (const kl::AppError& errore) {
        kl::logError(errore, QStringLiteral("ChiudiBaseDatiVX7310"));
    }
}

void AcquisisciSblocco(FinestraSblocco& finestra, const QString& tipo) {
    using namespace unlock_acquisition;
    if (!ConfermaCollegamento()) return;
    if (!accessoEsclusivo()) return;
    if (!ControllaVersioneApplicativo(finestra)) return;
    RecordSbloccoCentrale& centrale = finestra.recordCentrale();
    if (!LeggiRecordCentrale(finestra, centrale)) {
        letturaFallita();
        return;
    }
    if (!autorizzata(finestra, centrale)) return;

    const QString titoloScrittura = QStringLiteral("Sblocco pratica: Anomalia nel servizio di scrittura dati.");
    if (!ScriviRecordCentrale(finestra, QStringLiteral("UPDATE"), centrale.DataRichiesta, tipo, QStringLiteral("3"),
                              QString())) {
        informa(QStringLiteral("Operazione di sblocco (fase scrittura) non riuscita. ") + kRiprova, titoloScrittura);
        return;
    }
    if (!LeggiRecordCentrale(finestra, centrale)) {
        letturaFallita();
        return;
    }
    if (centrale.Stato != QLatin1String("3")) {
        informa(QStringLiteral("L'operazione di aggiornamento dell'archivio centrale non è riuscita. ") + kRiprova,
                titoloScrittura);
        return;
    }
    applica(finestra, centrale);
}
