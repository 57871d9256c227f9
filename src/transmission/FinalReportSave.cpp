#include "transmission/FinalReportSave.h"

#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/sys/FileMove.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/ServiceProtocol.h"
#include "services/VersionCheck.h"
#include "transmission/FinalReportFile.h"
#include "transmission/FinalReportSend.h"
#include "transmission/RecordFields.h"

#include <QDir>
#include <QFileInfo>

namespace final_report_save {

const QString kTitoloErrore = QStringLiteral("Errore sul floppy disk");

// The folder as the messages name it.
QString cartella() { return QDir::toNativeSeparators(kl::programFolder() + QStringLiteral("/Trasmissioni")); }

QString inTrasmissioni(const QString& nome) { return kl::programFolder() + QStringLiteral("/Trasmissioni/") + nome; }

bool salvato(const QString& nome) { return QFileInfo(inTrasmissioni(nome)).isFile(); }

bool autocertificato() { return g_Autocertificato == QLatin1String("S"); }

bool versioneAccettata(FinestraServizi& finestra) {
    const QString titolo = QStringLiteral("Controllo Versione");
    kl::MsgBox(QStringLiteral("Per poter procede con la creazione del file è necessario controllare se questa "
                              "versione dell'applicativo è abilitata alla trasmissione? Qualunque sia l'esito del "
                              "controllo, sarà comunque possibile effettuare la copia su dischetto. Per effettuare "
                              "il controllo è necessario che sia attiva la connessione ad Internet."),
               kl::vbInformation, titolo);
    if (ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione)) {
        kl::MsgBox(QStringLiteral("La presente versione dell'applicativo è abilitata alla trasmissione."),
                   kl::vbInformation, titolo);
        return true;
    }
    return kl::MsgBox(QStringLiteral("La presente versione dell'applicativo non è abilitata alla trasmissione, "
                                     "oppure si è verificato un errore durante il controllo sul server del V.M.T. "
                                     "Nel primo caso, scaricare ed installare il più presto possibile la versione "
                                     "più recente. Nel secondo caso, contattare il servizio di assistenza del "
                                     "V.M.T. Continuare comunque l'operazione di copia su dischetto?"),
                      kl::vbCritical + kl::vbYesNo, titolo) == kl::Answer::Yes;
}

// Step 6: True when the copies already saved end the command (told).
bool giaSalvati(const FileR1DaSalvare& file) {
    if (autocertificato()) {
        if (!salvato(file.consuntivo) || !salvato(file.riconosciuto)) return false;
        kl::MsgBox(QStringLiteral("I file relativi alla trasmissione della pratica ") + g_NumPratica + kACapo +
                   file.consuntivo + QStringLiteral(" e ") + kACapo + file.riconosciuto + kACapo +
                   QStringLiteral("sono già stati salvati nella cartella ") + kACapo + cartella());
        return true;
    }
    if (!salvato(file.consuntivo)) return false;
    kl::MsgBox(QStringLiteral("Il file ") + file.consuntivo + QStringLiteral(" è già stato salvato nella cartella ") +
               cartella());
    return true;
}

// Step 8 for one file: False when the command ends (told).
bool spostato(const QString& nome, const std::function<DopoErroreSalvataggio(const kl::AppError&)>& trappola,
              bool& chiudi) {
    g_FileDPS = nome;
    const QString percorso = kl::inProgramFolder(nome);
    if (!QFileInfo(percorso).isFile()) {
        kl::MsgBox(QStringLiteral("Si è verificata una anomalia.") + kACapo + QStringLiteral("Il file ") + nome +
                   kACapo + QStringLiteral(" non è presente nella cartella ") +
                   QDir::toNativeSeparators(kl::programFolder()) +
                   QStringLiteral("Rieffettuare l'operazione di salvataggio, ") + kACapo +
                   QStringLiteral("se il probelma persiste contattare l'assistenza tecnica."));
        return false;
    }
    if (!FileR1Completo(nome)) {
        AvvisoFileR1Incompleto(nome);
        return false;
    }
    for (;;) {
        PuntatoreAttesa();
        try {
            kl::moveFile(percorso, inTrasmissioni(nome));
            PuntatoreNormale();
            return true;
        } catch (const kl::AppError& errore) {
            PuntatoreNormale();
            if (trappola(errore) == DopoErroreSalvataggio::Chiudi) {
                chiudi = true;
                return false;
            }
        }
    }
}

}  // namespace final_report_save

std::optional<FileR1DaSalvare> PreparaSalvataggioR1(FinestraServizi& finestra) {
    using namespace final_report_save;
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) {
        kl::MsgBox(QStringLiteral("In modalità 'Funzionario' non è possibile effettuare il salvataggio."),
                   kl::vbInformation, QStringLiteral("Salvataggio Dati"));
        return std::nullopt;
    }
    QDir().mkpath(kl::programFolder() + QStringLiteral("/Trasmissioni"));
    if (VerificaAnnoApprendistatoDovuta() && !AnnoApprendistatoConfermato(finestra)) return std::nullopt;
    if (!versioneAccettata(finestra)) return std::nullopt;
    const QString numInstall = CampoRecordInTesto(LeggiNumInstall());
    FileR1DaSalvare file{ComponiNomeFileR1(40, numInstall), ComponiNomeFileR1(60, numInstall)};
    if (giaSalvati(file)) return std::nullopt;
    return file;
}

DopoErroreSalvataggio ErroreSalvataggio(const kl::AppError& errore) {
    using namespace final_report_save;
    if (errore.number() == 61)
        return kl::MsgBox(errore.description() + QStringLiteral(" - Inserire un altro floppy e premere OK"),
                          kl::vbExclamation + kl::vbOKCancel, kTitoloErrore) == kl::Answer::Ok
                   ? DopoErroreSalvataggio::Riprova
                   : DopoErroreSalvataggio::Chiudi;
    kl::MsgBox(errore.description(), kl::vbExclamation, kTitoloErrore);
    if (g_ModoEsecuzione != QLatin1String("DEBUG")) return DopoErroreSalvataggio::Chiudi;
    kl::MsgBox(QStringLiteral("Resume"));
    return DopoErroreSalvataggio::Riprova;
}

bool SpostaFileR1InTrasmissioni(const FileR1DaSalvare& file,
                                const std::function<DopoErroreSalvataggio(const kl::AppError&)>& trappola) {
    using namespace final_report_save;
    bool chiudi = false;
    for (const QString& nome : {file.consuntivo, file.riconosciuto})
        if (!spostato(nome, trappola, chiudi)) return !chiudi;
    PuntatoreNormale();
    if (autocertificato()) {
        if (salvato(file.consuntivo) && salvato(file.riconosciuto))
            kl::MsgBox(QStringLiteral("I file ") + kACapo + file.consuntivo + kACapo + file.riconosciuto + kACapo +
                       QStringLiteral(" sono stati salvati nella cartella ") + cartella());
    } else if (salvato(file.consuntivo)) {
        kl::MsgBox(QStringLiteral("Il file ") + file.consuntivo + QStringLiteral(" è stato salvato nella cartella ") +
                   cartella());
    }
    return true;
}
