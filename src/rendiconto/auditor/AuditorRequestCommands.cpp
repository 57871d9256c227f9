#include "rendiconto/auditor/AuditorRequestCommands.h"

#include "rendiconto/auditor/AuditorRequestRecords.h"
#include "rendiconto/auditor/AuditorServiceCalls.h"
#include "rendiconto/auditor/CentralRequestState.h"
#include "rendiconto/auditor/ConsuntivoDeclarationPage.h"
#include "rendiconto/auditor/ConsuntivoSend.h"
#include "rendiconto/auditor/RequestSharesLock.h"

#include "core/DirectiveYearRules.h"
#include "core/DossierFileName.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "receipts/UnpaidReceipts.h"
#include "receipts/UnpaidReceiptsQuestions.h"
#include "services/ServiceProtocol.h"
#include "services/VersionCheck.h"

#include <QDir>
#include <QFile>

namespace {

const QString kFormatoDataSistema = QStringLiteral("dd/MM/yyyy");

void permessiInvio(bool consentiti) {
    g_ConsentiInvioDati = consentiti;
    g_ConsentiInvioConsuntivo = consentiti;
}

// What the system-date command does with a central record, every field
// read before anything changes.
void decidiDataSistema(FinestraInvioConsuntivo& finestra, const QString& risposta) {
    ScomponiRecord(risposta);
    finestra.impostaStato(QString());
    const QString dataRichiesta = g_CampiRecord[1];
    if (g_CampiRecord[3].isEmpty()) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                       QStringLiteral(" non risulta essere stato trasmesso l'atto di adesione."),
                                   QStringLiteral("Non è quindi possibile inviare la richiesta del revisore.")}));
        permessiInvio(false);
        finestra.abilitaInvio(false);
        return;
    }
    if (!dataRichiesta.isEmpty()) {
        const QDate data = DataDaRisposta(dataRichiesta);
        // Recorded first, in both databases with the receipts database
        // held: while somebody else uses it, or when a write fails, the
        // window stays as it was and the command can be tried again.
        std::optional<PresaEsclusivaVX7310> tenuta = TieniVX7310PerRichiesta();
        if (!tenuta) return;
        RegistraDataRichiestaRevisore(data);
        BloccaQuoteParteRichiesta();
        tenuta->rilascia();
        kl::MsgBox(righeMessaggio(
            {QStringLiteral("La richiesta del Revisore risulta già essere stata effettuata."),
             QStringLiteral("La data trasmessa risulta essere ") + dataRichiesta,
             QStringLiteral("Non è necessario nè consentito ritrasmettere."),
             QStringLiteral("Nel caso in cui la data non fosse quella prevista occorre contattare direttamente il "
                            "funzionario competente.")}));
        finestra.impostaDataRichiesta(dataRichiesta);
        permessiInvio(false);
        finestra.abilitaInvio(false);
        finestra.abilitaDataRichiesta(false);
        return;
    }
    const StatoCentraleRichiesta stato = LeggiStatoCentraleRichiesta(QStringLiteral("DATASISTEMA"));
    const QDate dataServer = DataDaRisposta(stato.dataSistema);
    if (stato.statoAvanzamento < 40) {
        permessiInvio(true);
        finestra.abilitaInvio(true);
    } else {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("La pratica ") + g_NumPratica + QStringLiteral(" presenta una anomalia."),
                        QStringLiteral("La richiesta del revisore non risulta trasmessa ma "),
                        QStringLiteral("risultano già essere stati acquisiti i dati di Consuntivo."),
                        QStringLiteral("E' necessario informarne il referente ") +
                            DescrizioneTipoPratica(kl::Variant(g_ProvPratica)) +
                            QStringLiteral(", non è possibile effettuare la trasmissione.")}),
                   kl::vbInformation, QStringLiteral("Richiesta del Revisore."));
        permessiInvio(false);
        finestra.abilitaInvio(false);
    }
    finestra.impostaDataRichiesta(dataServer.toString(kFormatoDataSistema));
    finestra.abilitaDataRichiesta(false);
}

void stampaNonConsentita() {
    kl::MsgBox(
        QStringLiteral("Fino quando la situazione non verrà corretta non sarà possibile porocedere alla stampa "
                       "del Consuntivo."));
}

// Phase A: the quote shares of unpaid receipts. True when the print may go
// on; g_cnVX7310 stays open in the mode last used when it may not.
bool quoteNonQuietanzateRisolte() {
    ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
    const QString elenco = ElencaGiustificativiNonQuietanzati();
    if (elenco.isEmpty()) return true;
    if (!CancellazioneNonQuietanzatiConfermata(ScriviElencoNonQuietanzati(elenco))) {
        stampaNonConsentita();
        return false;
    }
    // Nobody else may use the receipts database while its shares go: an
    // exclusive opening refused (another workstation on it) raises, and the
    // command ends with its access message.
    ChiudiConnessioneVX7310();
    ApriConnessioneVX7310(QStringLiteral("ESCLUSIVO"));
    CancellaQuoteGiustificativiNonQuietanzati();
    return StampaDopoRimozioneConfermata();
}

void erroreAccessoVX7310() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di accesso ai dati di VX7310."),
                               QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste "),
                               QStringLiteral("contattare l'assistenza tecnica riportando questo messaggio.")}));
}

void stampaDefinitiva(FinestraInvioConsuntivo& finestra) {
    if (!quoteNonQuietanzateRisolte()) return;
    ChiudiConnessioneVX7310();
    if (!g_ConsuntivoStampato &&
        kl::MsgBox(QStringLiteral("La stampa definitiva e la trasmissione vengono ora effettuate contemporaneamente. "
                                  "Procedere?"),
                   kl::vbYesNo, QStringLiteral("Stampa/Trasmissione.")) != kl::Answer::Yes)
        return;
    if (!ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione)) {
        permessiInvio(false);
        return;
    }
    ScaricaData(finestra);
    if (!g_ConsentiStampaDefinitiva) return;
    if (g_ConsuntivoStampato && g_RevisoreRichiesto &&
        kl::MsgBox(righeMessaggio({QStringLiteral("La stampa definitiva del Consuntivo risulta essere già stata "
                                                  "prodotta."),
                                   QStringLiteral("Procedere con una nuova stampa?"),
                                   QStringLiteral("(Nessuna altra postazione deve essere connessa alla base dati di "
                                                  "VX7310).")}),
                   kl::vbYesNo, QStringLiteral("Conferma Stampa")) != kl::Answer::Yes)
        return;
    if (g_ConsentiInvioDati) InviaDatiConsuntivo(finestra);
    if (g_ConsentiInvioConsuntivo) InvioConsuntivo(finestra);
    // The send window withdraws the print when the operator leaves it
    // without sending or the transmission fails.
    if (!g_ConsentiStampaDefinitiva) return;
    if (!VerificaBaseDatiVX7310(g_PathMdbVX7310)) {
        erroreAccessoVX7310();
        return;
    }
    // A print refused for want of a printer is not recorded.
    if (StampaDichiarazioneConsuntivo(QStringLiteral("Definitivo"))) RegistraConsuntivoStampato();
}

}  // namespace

void DataSistemaRichiestaRevisore(FinestraInvioConsuntivo& finestra) {
    if (!g_ConsuntivoStampato) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Non risulta essere stata effettuata la stampa dei dati di "
                                                  "consuntivo."),
                                   QStringLiteral("Non è possibile procedere con l'invio della richiesta del "
                                                  "revisore.")}));
        return;
    }
    if (!finestra.dataRichiesta().isEmpty()) {
        kl::MsgBox(QStringLiteral("La richiesta del revisore risulta essere già stata effettuata."));
        return;
    }
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione verrà eseguito lo scarico della data di "
                                                  "sistema del Server della Regione Valdorna."),
                                   QStringLiteral("Assicurarsi che la connessione ad Internet sia attiva. "
                                                  "Proseguire?")}),
                   kl::vbYesNo | kl::vbInformation, QStringLiteral("Richiesta Revisore")) != kl::Answer::Yes)
        return;
    const std::optional<QString> risposta =
        RecordCentraleRevisore(finestra, ServizioRevisore::DataSistema, kRichiestaNonEffettuabile);
    if (!risposta) return;
    try {
        decidiDataSistema(finestra, *risposta);
    } catch (const kl::AppError& e) {
        // A record that cannot be read is a reply without the data: nothing
        // of the window changes.
        kl::logError(e, QStringLiteral("CmdDataSistema"));
        MessaggioErroreRevisore(QStringLiteral("scarico dei dati"), true, kRichiestaNonEffettuabile);
    }
}

void StampaBozzaConsuntivo() {
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuata la stampa della bozza del Consuntivo."),
                   kl::vbYesNo, QStringLiteral("Conferma Stampa")) != kl::Answer::Yes)
        return;
    try {
        StampaDichiarazioneConsuntivo(QStringLiteral("Bozza"));
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("StampaDichiarazioneConsuntivo"));
        kl::MsgBox(QStringLiteral("StampaDichiarazioneConsuntivo - ") + e.numberAndDescription());
    }
}

void StampaDefinitivaConsuntivo(FinestraInvioConsuntivo& finestra) {
    try {
        stampaDefinitiva(finestra);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("CmdStampa40Def"));
        PuntatoreNormale();
        // The printer's own failure (482: a file that cannot be written, a
        // printer gone) is told as the printer's, not as the receipts
        // database's.
        if (e.number() == 482)
            kl::MsgBox(QStringLiteral("Errore in fase di stampa - ") + e.numberAndDescription(), kl::vbCritical);
        else
            erroreAccessoVX7310();
    }
}

bool UscitaRichiestaRevisoreConfermata() {
    if (!(g_ConsuntivoStampato && !g_ConsuntivoTrasmesso && g_ConsentiInvioConsuntivo)) return true;
    return kl::MsgBox(righeMessaggio({QStringLiteral("Risulta essere stata prodotta la stampa definitiva del "
                                                     "Consuntivo ma non ne risulta essere stata effettuata la "
                                                     "trasmissione."),
                                      QStringLiteral("Se questa non verrà effettuata i funzionari competenti non "
                                                     "potranno analizzare i dati trasmessi."),
                                      QStringLiteral("Uscire comunque?")}),
                      kl::vbYesNo, QStringLiteral("Trasmissione non effettuata")) == kl::Answer::Yes;
}
