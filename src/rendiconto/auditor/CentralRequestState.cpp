#include "rendiconto/auditor/CentralRequestState.h"
#include "services/SystemDate.h"

#include "rendiconto/auditor/AuditorRequestRecords.h"
#include "rendiconto/auditor/AuditorRequestWindow.h"
#include "rendiconto/auditor/AuditorServiceCalls.h"
#include "rendiconto/auditor/RequestSharesLock.h"

#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ReplyFieldRefusal.h"
#include "core/ReplyFields.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
const QString kScaricoDati = QStringLiteral("scarico dei dati");

void permessi(bool stampa, bool dati, bool consuntivo) {
    g_ConsentiStampaDefinitiva = stampa;
    g_ConsentiInvioDati = dati;
    g_ConsentiInvioConsuntivo = consuntivo;
}

QString referente() { return DescrizioneTipoPratica(kl::Variant(g_ProvPratica)); }

// In the run mode "DEBUG" the user may change the reply before it is read.
void modificaRispostaInDebug(QString& risposta) {
    if (g_ModoEsecuzione != QLatin1String("DEBUG")) return;
    kl::MsgBox(QStringLiteral("E' possibile modificare la risposta del server in modo da simulare situazioni "
                              "diverse.\r\nNel prossimo messaggio verrà visualizzata la stringa restituita.\r\nI "
                              "campi importanti sono il secondo 'data revisore' su DB_convenzione (se già "
                              "acquisita), e l'ultimo (max stato avanzamento su db_att_itinere"),
               kl::vbInformation, QStringLiteral("( Messaggio visibile solo in DEBUG )"));
    risposta = kl::InputBox(QStringLiteral("RISPOSTA SERVER (premendo annulla la stringa viene svuotata)"),
                            QStringLiteral("Modificare i dati se necessario o confermarli."), risposta);
    kl::MsgBox(QStringLiteral("Risposta = ") + risposta);
}

// The call and the acceptance of its reply; false when ScaricaData ends
// here (its message shown, the permissions cleared).
bool scaricaStato(FinestraRichiestaRevisore& finestra, QString& risposta) {
    if (!ChiamaServizioRevisore(finestra, ServizioRevisore::StatoCentrale, QueryStatoCentrale())) {
        permessi(false, false, false);
        return false;
    }
    if (!RispostaRevisoreAccettata(finestra)) {
        MessaggioErroreRevisore(kScaricoDati, false, kRichiestaNonEffettuabile);
        permessi(false, false, false);
        return false;
    }
    risposta = RispostaSenzaACapo(finestra);
    modificaRispostaInDebug(risposta);
    if (!risposta.contains(u'#')) {
        MessaggioErroreRevisore(kScaricoDati, true, kRichiestaNonEffettuabile);
        permessi(false, false, false);
        return false;
    }
    return true;
}

// A request date saved locally but unknown centrally may be sent only as
// the server's date, once the user agrees. False when the user refuses.
bool confermaDataServer(const QDate& salvata, const QDate& dataServer) {
    const QString server = dataServer.toString(kFormatoData);
    const QString domanda =
        QStringLiteral(
            "ATTENZIONE: é stata individuata una incongruenza nei dati:\r\n"
            "sugli archivi centrali non risulta ancora essere stata effettuata la richiesta del revisore,\r\n"
            "nella presente base dati la data di richiesta è stata però memorizzata.\r\n"
            "La data salvata, ") +
        salvata.toString(kFormatoData) + QStringLiteral(", non corrisponde alla data di sistema (") + server +
        QStringLiteral(") e non puo' essere inviata.\r\nConfermando l'operazione la data di richiesta inviata sarà ") +
        server +
        QStringLiteral(
            "(ovvero quella odierna).\r\nSe ciò non fosse ritenuto corretto, consigliamo di non "
            "confermare e contattare il referente ") +
        referente() + QStringLiteral(" per un chiarimento.\r\nProcedere con la trasmissione?");
    return kl::MsgBox(domanda, kl::vbYesNo, QStringLiteral("Date incongruenti")) == kl::Answer::Yes;
}

// The request date in the window is the user's own: one that is no date is
// not the service's fault. Nothing is sent or printed until the user
// corrects it, and the window keeps its commands to try again with.
void dataDigitataNonValida(const QString& digitata) {
    PuntatoreNormale();
    permessi(false, false, false);
    kl::MsgBox(QStringLiteral("La data di richiesta indicata (") + digitata +
                   QStringLiteral(") non è una data valida.\r\nCorreggerla nella forma gg/mm/aaaa e ripetere "
                                  "l'operazione."),
               kl::vbExclamation, QStringLiteral("Data di richiesta non valida"));
}

void decidi(FinestraRichiestaRevisore& finestra, const QString& risposta) {
    ScomponiRecord(risposta);
    finestra.impostaStato(QString());
    const StatoCentraleRichiesta stato = LeggiStatoCentraleRichiesta(QStringLiteral("ESTRAIDATAREVISORE"));
    const DecisioneStatoCentrale decisione = DecidiStatoCentrale(stato);
    // Every date is read before anything is shown or written, so that a
    // malformed record ends the read without a message that it contradicts.
    QDate dataCentrale, dataServer, dataSalvata;
    if (decisione.registraData) dataCentrale = DataDaRisposta(stato.dataRichiesta);
    if (decisione.controlloDate) {
        dataServer = DataDaRisposta(stato.dataSistema);
        const QString digitata = finestra.dataRichiesta();
        if (!digitata.isEmpty()) {
            if (!kl::IsDate(kl::Variant(digitata))) {
                dataDigitataNonValida(digitata);
                return;
            }
            dataSalvata = DataDaTesto(digitata);
        }
    }

    permessi(decisione.stampa, decisione.dati, decisione.consuntivo);
    if (decisione.avviso == DecisioneStatoCentrale::Avviso::AttoMancante) {
        kl::MsgBox(QStringLiteral("Per la pratica ") + g_NumPratica +
                   QStringLiteral(" non risulta essere stato trasmesso l'atto di adesione.\r\nNon è quindi possibile "
                                  "inviare la richiesta del revisore."));
        finestra.abilitaInvio(false);
        return;
    }
    if (decisione.registraData) {
        // The request is recorded in both databases with the receipts
        // database held; while somebody else uses it nothing is recorded,
        // and the user, told, tries again.
        std::optional<PresaEsclusivaVX7310> tenuta = TieniVX7310PerRichiesta();
        if (!tenuta) {
            permessi(false, false, false);
            return;
        }
        finestra.impostaDataRichiesta(stato.dataRichiesta);
        RegistraDataRichiestaRevisore(dataCentrale);
        BloccaQuoteParteRichiesta();
        tenuta->rilascia();
        if (decisione.avviso == DecisioneStatoCentrale::Avviso::GiaAcquisito)
            kl::MsgBox(QStringLiteral("L'invio della richiesta del Revisore e dei dati di consuntivo risulta essere "
                                      "già stato effettuato ed acquisito.\r\nLa data presente sugli archivi centrali "
                                      "risulta essere ") +
                           stato.dataRichiesta +
                           QStringLiteral("\r\nNon sarà effettuata alcuna trasmissione.\r\nNel caso in cui la data "
                                          "non fosse quella prevista occorre contattare direttamente il funzionario "
                                          "competente."),
                       kl::vbInformation, QStringLiteral("Richiesta Revisore ed invio dati Consuntivo"));
        finestra.abilitaDataRichiesta(false);
        return;
    }
    if (decisione.avviso == DecisioneStatoCentrale::Avviso::Anomalia)
        kl::MsgBox(QStringLiteral("La pratica ") + g_NumPratica +
                       QStringLiteral(" presenta una anomalia.\r\nLa richiesta del revisore non risulta trasmessa ma "
                                      "\r\nrisultano già essere stati acquisiti i dati di Riconosciuto.\r\nSe questa "
                                      "situazione non è corretta è necessario informarne il referente ") +
                       referente() + QStringLiteral(", non è possibile effettuare la trasmissione."),
                   kl::vbInformation, QStringLiteral("Richiesta del Revisore."));
    if (dataSalvata.isValid() && dataSalvata != dataServer) {
        if (!confermaDataServer(dataSalvata, dataServer)) {
            PuntatoreNormale();
            permessi(false, false, false);
            return;
        }
        g_ConsentiInvioDati = true;
        g_ConsentiInvioConsuntivo = true;
    }
    finestra.impostaDataRichiesta(dataServer.toString(kFormatoData));
    finestra.abilitaDataRichiesta(false);
}

}  // namespace

StatoCentraleRichiesta LeggiStatoCentraleRichiesta(const QString& servizio) {
    StatoCentraleRichiesta stato;
    stato.dataRichiesta = g_CampiRecord[1];
    stato.dataSistema = g_CampiRecord[2];
    stato.attoAdesione = g_CampiRecord[3];
    stato.statoAvanzamento =
        static_cast<qint16>(ValoreDiRisposta(InteroDiRisposta(g_CampiRecord[4], 0, kMassimoInteger),
                                             {servizio, QStringLiteral("stato della pratica"), g_CampiRecord[4]}));
    return stato;
}

QDate DataDaTesto(const QString& testo) { return kl::CDate(kl::Variant(testo)).toDateTime().date(); }

QDate DataDaRisposta(const QString& campo) {
    const std::optional<QDate> data = DataArchiviCentrali(campo);
    if (!data) kl::raiseError(kl::err::TypeMismatch);
    return *data;
}

DecisioneStatoCentrale DecidiStatoCentrale(const StatoCentraleRichiesta& stato) {
    using Avviso = DecisioneStatoCentrale::Avviso;
    DecisioneStatoCentrale d;
    if (stato.attoAdesione.isEmpty()) {
        d.avviso = Avviso::AttoMancante;
        return d;
    }
    d.stampa = true;
    if (!stato.dataRichiesta.isEmpty()) {
        d.registraData = true;
        d.consuntivo = stato.statoAvanzamento < 40;
        if (!d.consuntivo) d.avviso = Avviso::GiaAcquisito;
        return d;
    }
    d.controlloDate = true;
    d.dati = stato.statoAvanzamento < 60;
    d.consuntivo = stato.statoAvanzamento < 40;
    if (!d.dati) d.avviso = Avviso::Anomalia;
    return d;
}

void ScaricaData(FinestraRichiestaRevisore& finestra) {
    kl::DebugRetry ripeti;
    ripeti.onError([&ripeti](const kl::AppError& e) {
        if (ripeti.offered()) kl::MsgBox(e.description());
    });
    QString risposta;
    bool accettata = false;
    if (ripeti.run([&] { accettata = scaricaStato(finestra, risposta); }) &&
        (!accettata || ripeti.run([&] { decidi(finestra, risposta); })))
        return;
    kl::MsgBox(
        QStringLiteral("Si è verificato un errore nel servizio. Non è possibile procedere con la stampa e la "
                       "trasmissione"));
    permessi(false, false, false);
    finestra.abilitaInvio(false);
}

void AggiornaConsentiInvio40(FinestraRichiestaRevisore& finestra) {
    const std::optional<QString> risposta =
        RecordCentraleRevisore(finestra, ServizioRevisore::DataSistema,
                               QStringLiteral("Verifica Stato Avanzamento Pratica."));
    if (!risposta) return;
    ScomponiRecord(*risposta);
    finestra.impostaStato(QString());
    g_ConsentiInvioConsuntivo = LeggiStatoCentraleRichiesta(QStringLiteral("DATASISTEMA")).statoAvanzamento < 40;
}
