#include "transmission/FinalReportSend.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/OperatorCodeCheck.h"
#include "services/SystemDate.h"
#include "services/TransmissionRegistration.h"
#include "services/TransmissionUpload.h"
#include "services/VersionCheck.h"
#include "transmission/FinalReportFile.h"
#include "transmission/FinalReportMarks.h"
#include "transmission/ReceiptsHold.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFileInfo>

namespace final_report_send {

const QString kConsuntivoERiconosciuto = QStringLiteral("Dati Consuntivo e Riconosciuto");
const QString kSenzaAutocertificazione = QStringLiteral("R1 Senza Autocertificazione");
const QString kSoloConsuntivo = QStringLiteral("Solo Dati Consuntivo");
const QString kErrore = QStringLiteral("Errore");

void fineAttesa(FinestraInvio& finestra) {
    finestra.mostraAttesa(false);
    PuntatoreNormale();
}

void negaPermessi() {
    g_ConsentiStampaDefinitiva = false;
    g_ConsentiInvioConsuntivo = false;
    g_ConsentiInvioDati = false;
}

// One file written, complete: its name; empty (after the anomaly message)
// when the writer stopped or the trailer is missing.
QString fileScritto(quint8 stato, const QString& modo) {
    g_FileDPS.clear();
    const bool completo = CreaFileR1(stato, modo);
    const QString nome = g_NomeFileR1;
    if (completo && FileR1Completo(nome)) return nome;
    AvvisoFileR1Incompleto(nome);
    return QString();
}

struct FileDaInviare {
    QString consuntivo;
    QString riconosciuto;
};

// Step 7: the files of the kind, under the receipts database's hold. False
// when the sequence stops (the hold refused, a file incomplete).
bool fileCostruiti(const QString& tipo, FileDaInviare& file) {
    const bool due = tipo == kConsuntivoERiconosciuto;
    if (!due && tipo != kSenzaAutocertificazione && tipo != kSoloConsuntivo) return true;
    if (!TieniDbVX7310PerTrasmissione()) return false;
    file.consuntivo = fileScritto(40, due ? QStringLiteral("senza qqpp") : QStringLiteral("con qqpp"));
    if (!file.consuntivo.isEmpty() && due) file.riconosciuto = fileScritto(60, QStringLiteral("con qqpp"));
    ChiudiDbVX7310();
    return !file.consuntivo.isEmpty() && (!due || !file.riconosciuto.isEmpty());
}

void statoNonDeterminato() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile verificare lo stato avanzamento della pratica."),
                               QStringLiteral("Non è quindi possibile al momento effettuare l'invio dei dati.") +
                                   QStringLiteral("E' possibile effettuare un nuovo tentativo di invio."),
                               QStringLiteral("Se il problema persiste contattare l'assitenza tecnica riportando "
                                              "questo messaggio.")}),
               kl::vbCritical, QStringLiteral("Controllo invio dati"));
}

// The final report's marks: the local ones, then the receipts database's
// (whose failure leaves the local ones). False when the local marks failed.
bool rendicontoSegnato() {
    if (!SegnaRendicontoTrasmesso()) return false;
    g_RendicontoTrasmesso = true;
    SegnaGiustificativiTrasmessiR1();
    return true;
}

void registra(FinestraInvio& finestra, const QString& tipoTX, const QString& stato) {
    if (kl::rawCommandLine() != QLatin1String("DEBUG")) RegistraTrasmissioneR1(finestra, tipoTX, stato);
}

// Step 9: the consuntivo file uploaded, marked by kind and registered.
void inviaConsuntivo(FinestraInvio& finestra, const QString& tipo, QString& nome) {
    g_FileDPS = nome;
    bool segnato = false;
    if (InviaFileR1(finestra, nome)) {
        if (tipo == kSoloConsuntivo)
            segnato = SegnaConsuntivoTrasmesso();
        else if (tipo == kSenzaAutocertificazione)
            segnato = rendicontoSegnato();
        else
            segnato = true;
    }
    if (!segnato) {
        nome = kErrore;
        negaPermessi();
        return;
    }
    registra(finestra, QStringLiteral("R1_40"), QStringLiteral("40"));
    g_ConsuntivoTrasmesso = true;
}

// Step 11: the riconosciuto file uploaded, marked and registered.
void inviaRiconosciuto(FinestraInvio& finestra, QString& nome) {
    g_FileDPS = nome;
    if (!InviaFileR1(finestra, nome) || !rendicontoSegnato()) {
        nome = kErrore;
        return;
    }
    registra(finestra, QStringLiteral("R1_60"), QStringLiteral("60"));
}

void messaggioFinale(const QString& tipo, const FileDaInviare& file) {
    if (file.consuntivo == kErrore || file.riconosciuto == kErrore) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si sono verificati errore durante l'invio dei dati"),
                                   QStringLiteral("E' possibile rieffettuare la trasmissione."),
                                   QStringLiteral("Se il problema persiste contattare l'assistenza"),
                                   QStringLiteral("riportando questo messaggio.")}));
        return;
    }
    const bool due = tipo == kConsuntivoERiconosciuto;
    if (!due && tipo != kSenzaAutocertificazione && tipo != kSoloConsuntivo) return;
    if ((due ? file.riconosciuto : file.consuntivo).isEmpty()) {
        kl::MsgBox(righeMessaggio({due ? QStringLiteral("I dati di Rendiconto risultano essere già stati inviati ed "
                                                        "acquisiti sugli archivi centrali.")
                                       : QStringLiteral("I dati di Consuntivo risultano essere già stati inviati ed "
                                                        "acquisiti sugli archivi centrali."),
                                   QStringLiteral("Non è possibile procedere ad un nuovo invio.")}),
                   kl::vbInformation, QStringLiteral("Trasmissione non effettuabile."));
        return;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Operazione ultimata con successo."), QString(),
                               QStringLiteral("IMPORTANTE: solo la ricezione della e-mail di conferma da parte della "
                                              "Regione Valdorna garantisce che la trasmissione è avvenuta in modo "
                                              "completo e corretto."),
                               QStringLiteral("Se non si riceve, nel giro di un giorno, l'e-mail di conferma, e "
                                              "l'indirizzo specificato è corretto, la Regione Valdorna potrebbe non "
                                              "avere ricevuto i dati."),
                               QStringLiteral("In questo caso è necessario ripetere la trasmissione.")}),
               kl::vbInformation, QStringLiteral("Trasmissione dati alla Regione"));
}

EsitoInvioRendiconto sequenza(FinestraInvio& finestra, const QString& Email) {
    PuntatoreAttesa();
    if (VerificaAnnoApprendistatoDovuta() && !AnnoApprendistatoConfermato(finestra)) {
        PuntatoreNormale();
        return EsitoInvioRendiconto::Fermato;
    }
    if (!ControllaCambioCodiceOperatore(finestra, {.rifiutoSuTreRighe = false, .sempreProduzione = true}) ||
        !ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione)) {
        PuntatoreNormale();
        negaPermessi();
        return EsitoInvioRendiconto::Rifiutato;
    }
    g_Email = Email;
    finestra.mostraAttesa(true);
    PuntatoreAttesa();
    kl::yieldToMessageLoop();

    const QString tipo = g_TipoInvioRend;
    FileDaInviare file;
    if (!fileCostruiti(tipo, file)) {
        fineAttesa(finestra);
        return EsitoInvioRendiconto::Fermato;
    }
    const quint8 stato = LeggiStatoAvanzamentoPratica(finestra);
    if (stato == 0) {
        fineAttesa(finestra);
        statoNonDeterminato();
        return EsitoInvioRendiconto::Fermato;
    }
    if (stato == 60) file = {};

    if (!file.consuntivo.isEmpty()) inviaConsuntivo(finestra, tipo, file.consuntivo);
    AttendiSecondi(2);
    if (!file.riconosciuto.isEmpty()) inviaRiconosciuto(finestra, file.riconosciuto);
    fineAttesa(finestra);
    messaggioFinale(tipo, file);
    PuntatoreNormale();
    return EsitoInvioRendiconto::Concluso;
}

}  // namespace final_report_send

EsitoInvioRendiconto InviaRendiconto(FinestraInvio& finestra, const QString& Email) {
    try {
        return final_report_send::sequenza(finestra, Email);
    } catch (const kl::AppError& errore) {
        // The window stays usable: the database released, the pointer and
        // the wait panel back to normal; nothing is marked for a file whose
        // upload did not finish.
        ChiudiDbVX7310();
        final_report_send::fineAttesa(finestra);
        kl::MsgBox(QStringLiteral("Errore durante la trasmissione dei dati: ") + errore.numberAndDescription(),
                   kl::vbExclamation, QStringLiteral("Trasmissione dati"));
        return EsitoInvioRendiconto::Fermato;
    }
}

bool FileR1Completo(const QString& nome) {
    const QString percorso = kl::inProgramFolder(nome);
    return !nome.isEmpty() && QFileInfo::exists(percorso) && RigaFineFile(percorso);
}

void AvvisoFileR1Incompleto(const QString& nome) {
    kl::MsgBox(righeMessaggio({QStringLiteral("Il file contenente i dati del modello R1:"),
                               QDir::toNativeSeparators(kl::programFolder() + u'/' + nome),
                               QStringLiteral("è incompleto. Procedere ad una nuova stampa"),
                               QStringLiteral("del modello R1 definitivo e rieffettaure la trasmissione.") +
                                   QStringLiteral("se l'anomalia persiste contattare l'assistenza.")}),
               kl::vbExclamation, QStringLiteral("Anomalie nella trasmissione"));
    PuntatoreNormale();
}

void AttendiSecondi(int secondi) { kl::clock().sleep(qint64(secondi) * 1000); }
