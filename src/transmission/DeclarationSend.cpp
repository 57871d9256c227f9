#include "transmission/DeclarationSend.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/ServiceGlobals.h"
#include "services/TransmissionRegistration.h"
#include "services/TransmissionUpload.h"
#include "services/VersionCheck.h"
#include "transmission/DeclarationFile.h"
#include "transmission/ReceiptsHold.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace declaration_send {

const QString kSuccesso = QStringLiteral("Trasmissione completata con successo");

QString cartellaTrasmissioni() {
    return QDir::toNativeSeparators(kl::programFolder() + QStringLiteral("/Trasmissioni"));
}

void fineAttesa(FinestraInvio& finestra) {
    finestra.mostraAttesa(false);
    PuntatoreNormale();
    kl::yieldToMessageLoop();
}

// The declaration file written under the receipts database's hold; False
// when nothing is there to upload (the hold refused, the writer stopped or
// failed, each told).
bool fileScritto(FinestraInvio& finestra) {
    finestra.mostraAttesa(true);
    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    if (!TieniDbVX7310PerTrasmissione()) {
        fineAttesa(finestra);
        return false;
    }
    try {
        g_FileDPS = CreaFileDPS(g_AnnoSolare.toInt(), g_QuadrimestreNum, g_NumPratica);
    } catch (const kl::AppError& errore) {
        fineAttesa(finestra);
        FileTrasmissioneNonCreato(errore);
        return false;
    }
    ChiudiDbVX7310();
    g_ParametriServizio = g_TestoTrasmissione;
    fineAttesa(finestra);
    return !g_FileDPS.isEmpty();
}

// The copy offered, then the file gone from the program folder.
void copiaEdElimina() {
    if (kl::MsgBox(QStringLiteral("Si desidera effettuare una copia del file appena trasmesso?"), kl::vbYesNo,
                   QStringLiteral("Salvataggio dati")) == kl::Answer::Yes)
        CopiaFileTrasmesso();
    kl::removeFromProgramFolder(g_FileDPS);
}

// The upload step of the normal and "DEBUG" run modes: True when the
// declaration counts as uploaded.
bool caricato(FinestraInvio& finestra) {
    const StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    g_ServizioCorrente = UrlBaseUpload();
    if (g_ModoEsecuzione == QLatin1String("DEBUG")) {
        if (kl::MsgBox(QStringLiteral("Effettuare realmente la trasmissione?"), kl::vbYesNo,
                       QStringLiteral("Ambiente di sviluppo")) != kl::Answer::Yes) {
            stato.esito = true;
            stato.risposta = kSuccesso;
            return true;
        }
        kl::MsgBox(QStringLiteral("Il nome dell'allegato che si sta per trasmettere è ") + kACapo + g_FileDPS);
        kl::MsgBox(QStringLiteral("sei proprio sicuro?"));
    }
    if (InviaFileDichiarazione(finestra, g_ParametriServizio, g_FileDPS)) return true;
    if (finestra.statoTrasferimento().codice != 12045)
        kl::MsgBox(QStringLiteral("La trasmissione non è stata effettuata: i dati non sono stati ricevuti dalla "
                                  "Regione Valdorna. Ripetere la trasmissione."),
                   kl::vbExclamation, QStringLiteral("Trasmissione dati alla Regione"));
    return false;
}

EsitoInvio sequenza(FinestraInvio& finestra, const QString& Email) {
    PuntatoreAttesa();
    if (!ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione)) {
        PuntatoreNormale();
        return EsitoInvio::Fermato;
    }
    g_Email = Email;
    if (VerificaAnnoApprendistatoDovuta() && !AnnoApprendistatoConfermato(finestra)) {
        PuntatoreNormale();
        return EsitoInvio::Fermato;
    }
    if (!fileScritto(finestra)) return EsitoInvio::Fermato;

    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) {
        const StatoTrasferimento stato = finestra.statoTrasferimento();
        stato.esito = true;
        stato.risposta = QStringLiteral("Modalità Funzionario: la TRASMISSIONE puo' essere considerata effettuata.");
        kl::MsgBox(stato.risposta);
        RegistraDataStampa(g_DataDichiarazione);
        copiaEdElimina();
        return EsitoInvio::Fermato;
    }
    if (!caricato(finestra)) {
        finestra.scaricaAlTermine();
        return EsitoInvio::Concluso;
    }
    if (g_ModoEsecuzione == QLatin1String("DEBUG")) {
        kl::MsgBox(
            QStringLiteral("Modalità DEBUG: la trasmissione non viene scritta nella tabella centrale delle "
                           "registrazioni."));
    } else {
        RegistraTrasmissione(finestra, QStringLiteral("DPS"), g_QuadrimestreNum, g_AnnoSolare);
        kl::MsgBox(righeMessaggio({QStringLiteral("Operazione ultimata con successo."), QString(),
                                   QStringLiteral("IMPORTANTE: solo la ricezione della e-mail di conferma da parte "
                                                  "della Regione Valdorna garantisce che la trasmissione è avvenuta "
                                                  "in modo completo e corretto."),
                                   QStringLiteral("Se non si riceve, nel giro di un giorno, l'e-mail di conferma, e "
                                                  "l'indirizzo specificato è corretto, la Regione Valdorna può non "
                                                  "avere ricevuto i dati. E' necessario quindi comunicare il problema "
                                                  "all'assistenza utenti o ripetere la trasmissione.")}),
                   kl::vbInformation, QStringLiteral("Trasmissione dati alla Regione"));
    }
    PuntatoreNormale();
    RegistraDataStampa(g_DataDichiarazione);
    copiaEdElimina();
    finestra.scaricaAlTermine();
    return EsitoInvio::Concluso;
}

}  // namespace declaration_send

EsitoInvio InviaDichiarazione(FinestraInvio& finestra, const QString& Email) {
    try {
        return declaration_send::sequenza(finestra, Email);
    } catch (const kl::AppError& errore) {
        ChiudiDbVX7310();
        declaration_send::fineAttesa(finestra);
        kl::MsgBox(QStringLiteral("Errore durante la trasmissione dei dati: ") + errore.numberAndDescription(),
                   kl::vbExclamation, QStringLiteral("Trasmissione dati"));
        return EsitoInvio::Fermato;
    }
}

void CopiaFileTrasmesso() {
    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    const QString cartella = kl::programFolder() + QStringLiteral("/Trasmissioni");
    const QString destinazione = cartella + u'/' + g_FileDPS;
    const auto copiaFallita = [] {
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Impossibile copiare il file ") + g_FileDPS + QStringLiteral(" nella cartella ") +
                       declaration_send::cartellaTrasmissioni(),
                   kl::vbExclamation, QStringLiteral("Errore in fase di salvataggio del file ") + g_FileDPS);
    };
    if (!QDir().mkpath(cartella) || !QFileInfo::exists(kl::inProgramFolder(g_FileDPS))) {
        copiaFallita();
        return;
    }
    if (QFileInfo::exists(destinazione)) {
        kl::MsgBox(QStringLiteral("Il file ") + g_FileDPS + QStringLiteral(" è già presente nella cartella ") +
                   declaration_send::cartellaTrasmissioni());
        PuntatoreNormale();
        return;
    }
    // Written whole under a temporary name; the rename never replaces a file.
    const QString temporaneo = destinazione + QStringLiteral(".tmp");
    QFile::remove(temporaneo);
    if (!QFile::copy(kl::inProgramFolder(g_FileDPS), temporaneo) || !QFile::rename(temporaneo, destinazione)) {
        QFile::remove(temporaneo);
        copiaFallita();
        return;
    }
    PuntatoreNormale();
    kl::yieldToMessageLoop();
    kl::MsgBox(QStringLiteral("Il file è stato copiato nella cartella ") + declaration_send::cartellaTrasmissioni(),
               kl::vbInformation, QStringLiteral("Copia file"));
}
