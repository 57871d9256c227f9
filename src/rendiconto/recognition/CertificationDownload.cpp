#include "rendiconto/recognition/CertificationDownload.h"

#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"
#include "platform/net/HttpTransfer.h"
#include "platform/sys/DesktopOpen.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString kTitolo = QStringLiteral("Certificazione del Revisore");

QString leggiIni(const QString& chiave) {
    g_cFileINI.setSezione(QStringLiteral("CERTIFICAZIONE REVISORE"));
    return g_cFileINI.Leggi(chiave, QString());
}

// A name that stays inside the folder: no separator, no "..", not empty;
// a name typed by the user also ends in ".doc".
bool nomeAccettabile(const QString& nome, const QString& estensione) {
    return !nome.isEmpty() && !nome.contains(QLatin1String("..")) && VerificaNomeFile(nome, estensione);
}

void rifiutaNome() {
    kl::MsgBox(QStringLiteral("Nome indicato non valido. Il nome non può contenere i caratteri \\ / : * ? \" < > |. "
                              "Inoltre, deve avere l'estensione '.doc'"),
               kl::vbCritical, QStringLiteral("Nome File"));
}

// The name to write, or nothing when the user gives the download up.
std::optional<QString> scegliNome(const QString& cartella, QString nome) {
    bool chiedi = !nomeAccettabile(nome, QString());
    if (chiedi) rifiutaNome();
    for (;;) {
        if (!chiedi) {
            if (!QFileInfo::exists(QDir(cartella).filePath(nome))) return nome;
            if (kl::MsgBox(QStringLiteral("Il file ") + nome + QStringLiteral(" esiste già. Sostituirlo ? "),
                           kl::vbYesNo, kTitolo) == kl::Answer::Yes)
                return nome;
        }
        chiedi = false;
        const QString risposta = kl::InputBox(QStringLiteral("Indicare un nuovo nome per il file"), kTitolo, nome);
        if (risposta.isEmpty()) {
            if (kl::MsgBox(QStringLiteral("Annullare lo scarico?"), kl::vbYesNo, kTitolo) == kl::Answer::Yes)
                return std::nullopt;
            chiedi = true;
            continue;
        }
        nome = risposta;
        if (!nomeAccettabile(nome, QStringLiteral(".doc"))) {
            rifiutaNome();
            chiedi = true;
        }
    }
}

void scriviDocumento(const QString& percorso, const QByteArray& documento) {
    const kl::FileWrite scritto = kl::writeWholeFile(percorso, documento);
    if (!scritto)
        throw kl::AppError(kl::err::PermissionDenied, scritto.reason, QStringLiteral("ScaricaCertificazione"));
}

void mostraErrore(const QString& descrizione) {
    kl::MsgBox(descrizione + QStringLiteral(" durante lo scarico del documento. Contattare il servizio di assistenza "
                                            "VMT riportando questo messaggio."),
               kl::vbCritical, kTitolo);
}

// The window changed for the download, given back however it ends.
class Attesa {
public:
    explicit Attesa(FinestraCertificazione& finestra) : finestra_(finestra) { finestra_.scaricoInCorso(true); }
    ~Attesa() { rilascia(); }
    void rilascia() {
        if (attiva_) finestra_.scaricoInCorso(false);
        attiva_ = false;
    }

private:
    FinestraCertificazione& finestra_;
    bool attiva_ = true;
};

}  // namespace

QString CartellaCertificazioniRevisore() { return kl::inProgramFolder(QStringLiteral("CertificazioniRevisore")); }

void ScaricaCertificazioneRevisore(FinestraCertificazione& finestra, kl::HttpTransfer& trasferimento) {
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                   QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                   QStringLiteral("con il vostro Provider.")}),
                   kl::vbOKCancel + kl::vbInformation,
                   QStringLiteral("Scarico Certificazione del Revisore")) == kl::Answer::Cancel)
        return;
    if (leggiIni(QStringLiteral("SCARICO")).isEmpty()) {
        kl::MsgBox(QStringLiteral("Impossibile recuperare l'indirizzo internet di scarico."), kl::vbCritical,
                   QStringLiteral("KL5500"));
        return;
    }
    Attesa attesa(finestra);
    QString salvato;
    try {
        const QString nomeDoc = leggiIni(QStringLiteral("NOMEDOC"));
        const QByteArray documento = trasferimento.OpenURL(leggiIni(QStringLiteral("SCARICO")) + nomeDoc);
        // A server that answers with an error status ("not found", a failure
        // of its own) sends its error page, never the document.
        const int stato = trasferimento.httpStatus();
        if (stato < 200 || stato > 299) {
            mostraErrore(QStringLiteral("Errore ") + QString::number(stato) +
                         QStringLiteral(" - Il documento non è disponibile sul server"));
            return;
        }
        if (documento.isEmpty()) {
            mostraErrore(QStringLiteral("Il server non ha restituito alcun dato"));
            return;
        }
        const QString cartella = CartellaCertificazioniRevisore();
        if (!QFileInfo(cartella).isDir()) {
            if (!QDir().mkpath(cartella))
                throw kl::AppError(kl::err::PathNotFound, QStringLiteral("Impossibile creare la cartella ") + cartella,
                                   QStringLiteral("ScaricaCertificazione"));
            kl::MsgBox(QStringLiteral("Il documento di certificazione verrà scaricato nella cartella ") +
                           QDir::toNativeSeparators(cartella),
                       kl::vbInformation, kTitolo);
        }
        const std::optional<QString> nome = scegliNome(cartella, nomeDoc);
        if (!nome) return;
        salvato = QDir(cartella).filePath(*nome);
        scriviDocumento(salvato, documento);
    } catch (const kl::AppError& e) {
        mostraErrore(QStringLiteral("Errore ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        return;
    }
    attesa.rilascia();
    // The document is saved whatever the desktop does: a desktop that
    // cannot open it leaves the user to open it by hand from its folder.
    if (!kl::openWithDesktop(salvato))
        kl::MsgBox(righeMessaggio({QStringLiteral("Il documento di certificazione è stato salvato nel file ") +
                                       QDir::toNativeSeparators(salvato) + QStringLiteral("."),
                                   QStringLiteral("Non è stato possibile aprirlo: aprirlo con il programma di "
                                                  "videoscrittura.")}),
                   kl::vbExclamation, kTitolo);
}
