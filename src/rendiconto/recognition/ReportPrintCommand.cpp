#include "rendiconto/recognition/ReportPrintCommand.h"

#include "core/DirectivePredicates.h"
#include "core/MessageLines.h"
#include "core/TraineeChecks.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/recognition/ReleaseOfBalanceRecord.h"
#include "core/PrinterSetup.h"

namespace report_print_command {

const QString kTitoloStampaVerbale = QStringLiteral("Stampa verbale di svincolo saldo");

// The end of the command's exchange: the commands back, the normal
// pointer, the window repainted.
bool chiudi(FinestraStampaVerbale& finestra, bool esito) {
    finestra.comandiAttivi(true);
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::DoEvents();
    return esito;
}

bool registraEStampa(FinestraStampaVerbale& finestra) {
    finestra.mostraAttesa(true);
    if (!ScaricaDatiRataSaldo(finestra)) return false;
    finestra.comandiAttivi(false);
    finestra.didascaliaAttesa(QStringLiteral("Richiesta inoltrata. Attendere..."));
    kl::DoEvents();
    const EsitoRegistroVerbale registro = ScriviDataVerbale(finestra);
    if (registro == EsitoRegistroVerbale::NonInviata) return chiudi(finestra, false);
    if (registro != EsitoRegistroVerbale::Accettata) {
        StatoTrasferimento stato = finestra.statoTrasferimento();
        RapportoFallimento(stato.codice, stato.risposta);
        stato.risposta.clear();
        return chiudi(finestra, false);
    }
    PuntatoreAttesa();
    finestra.mostraAttesa(true);
    const std::optional<QString> data = LeggiDataVerbale(finestra, ModoLetturaVerbale::Rpt);
    if (!data) return chiudi(finestra, false);
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    if (!CompilaVerbaleSvincoloSaldo(*data, finestra.datiControllo())) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore nel salvataggio dei dati non è possibile "
                                                  "effettuare la stampa."),
                                   QStringLiteral("Si consiglia di riprovare e, nel caso il problema non si "
                                                  "risolvesse, di contattare l'assistenza tecnica riportando questo "
                                                  "messaggio.")}),
                   kl::vbCritical, kTitoloStampaVerbale);
        return chiudi(finestra, false);
    }
    return true;
}

bool stampaReport(FinestraStampaVerbale& finestra);

}  // namespace report_print_command

using namespace report_print_command;

bool StampaVerbaleReport(FinestraStampaVerbale& finestra) {
    try {
        return stampaReport(finestra);
    } catch (...) {
        // An error on the way still gives the window its commands back.
        chiudi(finestra, false);
        throw;
    }
}

namespace report_print_command {

bool stampaReport(FinestraStampaVerbale& finestra) {
    const bool copia = VerificaVerbaleSvincoloSaldo();
    if (copia &&
        kl::MsgBox(QStringLiteral("Il Verbale di Svincolo Saldo risulta già essere stato stampato, "
                                  "effettuarne una copia?"),
                   kl::vbYesNo + kl::vbInformation, QStringLiteral("Stampa Verbale Svincolo Saldo")) == kl::Answer::No)
        return false;
    // The question answered, the print runs as every print does: the
    // printer asked for when needed, one file written before the message.
    bool stampato = false;
    EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Verbale di svincolo saldo")}, [&] {
        if (!copia && !registraEStampa(finestra)) return;
        finestra.comandiAttivi(true);
        stampato = chiudi(finestra, StampaRptVerbaleSvincoloSaldo(finestra.controlloReport()));
    });
    return stampato;
}

}  // namespace report_print_command

void ComandoStampaVerbale(FinestraStampaVerbale& finestra) {
    DatiControlloVerbale& dati = finestra.datiControllo();
    dati = DatiControlloVerbale();
    if (kl::MsgBox(righeMessaggio({QStringLiteral("La stampa del Verbale di Svincolo Saldo deve essere effettuata"),
                                   QStringLiteral("esclusivamente dal Revisore e non puo' essere annullata."),
                                   QStringLiteral("Procedere con la stampa del Verbale di Svincolo Saldo?"), QString(),
                                   QStringLiteral("(E' necessario che la connessione ad internet sia attiva).")}),
                   kl::vbYesNo + kl::vbExclamation,
                   QStringLiteral("Conferma Stampa Verbale Svincolo Saldo")) == kl::Answer::No) {
        PuntatoreNormale();
        return;
    }
    if (DirettivaObbligoAllieviRendicontabili())
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("ATTENZIONE:"),
                        QStringLiteral("Se l'operatore ha deciso di avvalersi della compensazione allievi prevista "
                                       "nella"),
                        QStringLiteral(
                            "DGR42 del 28/07/2008 e la pratica per la quale si vuole stampare il rendiconto"),
                        QStringLiteral("rientra nell'eventuale ricalcolo, il revisore dovrà compilare il verbale "
                                       "presso"),
                        QStringLiteral("l' adg/operatore intermedio di competenza presso cui verrà effettuato il "
                                       "ricalcolo "),
                        QStringLiteral("con le regole previste dalla DGR42.")}),
                   kl::vbInformation, QStringLiteral("Pratica con gestione allievi rendicontabili."));
    const bool stampatoQui = VerificaVerbaleSvincoloSaldo();
    if (stampatoQui &&
        kl::MsgBox(righeMessaggio({QStringLiteral("La stampa del verbale di svincolo saldo risulta essere già stata "
                                                  "prodotta in precedenza."),
                                   QStringLiteral("Procedere comunque?"),
                                   QStringLiteral("(In questo caso è consigliata la stampa nella modalità Crystal "
                                                  "Report).")}),
                   kl::vbYesNo, kTitoloStampaVerbale) == kl::Answer::No) {
        PuntatoreNormale();
        return;
    }
    finestra.mostraAttesa(true);
    if (!ControllaDatiVerbale(finestra, dati)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore durante le operazioni di verifica."),
                                   QStringLiteral("Non è possibile procedere."),
                                   QStringLiteral("E' possibile ritentare l'operazione. Se il problema persiste "
                                                  "contattare l'assistenza riportando questo messaggio")}),
                   kl::vbCritical, QStringLiteral("Anomalia durante la verifica dei dati."));
        PuntatoreNormale();
        finestra.mostraAttesa(false);
        return;
    }
    if (!dati.DataStampaPrecedente.isEmpty() && dati.DataStampaPrecedente != dati.DataRiferimento && !stampatoQui &&
        kl::MsgBox(righeMessaggio({QStringLiteral("La stampa del verbale risulta essere già stata prodotta in data ") +
                                       dati.DataStampaPrecedente,
                                   QStringLiteral("e questo potrebbe rappresentare una anomalia."),
                                   QStringLiteral("Procedere comunque?")}),
                   kl::vbYesNo, QString()) == kl::Answer::No) {
        PuntatoreNormale();
        finestra.mostraAttesa(false);
        return;
    }
    finestra.mostraAttesa(false);
    const QString modo =
        kl::InputBox(righeMessaggio({QStringLiteral("E' possibile scegliere la modalità di stampa:"), QString(),
                                     QStringLiteral("digitare 'P' per la stampa in PDF (standard),"),
                                     QStringLiteral("digitare 'C' per la stampa in Crystal Report"), QString(),
                                     QStringLiteral("(La stampa nella modalità 'C' è consigliata nel caso si siano "
                                                    "verificati problemi con la stampa in PDF).")}),
                     QStringLiteral("Selezione della modalità di stampa"))
            .toUpper();
    if (modo == QLatin1String("P")) {
        if (StampaVerbaleSvincoloSaldoPDF(finestra) && !VerificaVerbaleSvincoloSaldo())
            if (const std::optional<QString> data = LeggiDataVerbale(finestra, ModoLetturaVerbale::Pdf))
                CompilaVerbaleSvincoloSaldo(*data, dati);
    } else if (modo == QLatin1String("C")) {
        if (StampaVerbaleReport(finestra))
            kl::MsgBox(TestoStampaEffettuata(QStringLiteral("Stampa Verbale di Svincolo Saldo effettuata.")));
    } else {
        PuntatoreNormale();
        // Nothing is printed: the user is told so, and why when the answer
        // named no mode of the list.
        kl::MsgBox(modo.trimmed().isEmpty()
                       ? QStringLiteral("Stampa annullata.")
                       : QStringLiteral("Modalità di stampa '") + modo +
                             QStringLiteral("' non prevista (digitare 'P' oppure 'C'): stampa annullata."),
                   kl::vbInformation, kTitoloStampaVerbale);
    }
}
