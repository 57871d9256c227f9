#include "core/PrinterSetup.h"

#include "core/Globals.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintRun.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <utility>

namespace {

// The print's name as a file name: the characters a file name cannot hold
// become "-".
QString nomeFile(const QString& nomeStampa) {
    QString nome = nomeStampa.trimmed();
    nome.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("-"));
    return nome.isEmpty() ? QString() : nome + QStringLiteral(".pdf");
}

// The print that went into the program's PDF file last: the same print
// again goes into the same file (asked about), another into its own.
QString& stampaNelFile() {
    static QString nome;
    return nome;
}

// The file chosen in the print dialog that was there already: the dialog
// has asked whether to replace it, and the print does not ask again.
QString& confermatoNelDialogo() {
    static QString file;
    return file;
}

// The run may go into the program's PDF file: it is the print's now.
bool nelFile(const QString& nomeStampa) {
    stampaNelFile() = nomeStampa.trimmed();
    return true;
}

}  // namespace

kl::PrinterRequest RichiestaStampante(const QString& nomeStampa) {
    kl::PrinterRequest r{.documentName = nomeStampa.trimmed(), .pdfFile = QString()};
    const QString nome = nomeFile(nomeStampa);
    if (nome.isEmpty()) return r;
    const kl::PrintDevice& dispositivo = kl::printer().device();
    if (dispositivo.writesFile())
        r.pdfFile = QFileInfo(dispositivo.name()).dir().filePath(nome);
    else if (!dispositivo.available())
        r.pdfFile = QDir(g_PathApp).filePath(nome);
    return r;
}

namespace {

// The print dialog, its choice made the program's printer (as
// ImpostaStampante says); what the user did there.
kl::PrinterChoice sceltaStampante(const QString& nomeStampa) {
    const kl::PrinterChoice scelta = kl::dialogs().choosePrinter(RichiestaStampante(nomeStampa));
    if (scelta.cancelled()) return scelta;
    std::shared_ptr<kl::PrintDevice> dispositivo;
    confermatoNelDialogo() = QFileInfo::exists(scelta.pdfFile) ? scelta.pdfFile : QString();
    if (!scelta.pdfFile.isEmpty())
        dispositivo = std::make_shared<kl::PdfPrintDevice>(scelta.pdfFile);
    else
        dispositivo = kl::systemPrintDevice(scelta.printerName);
    kl::setPrinter(std::make_unique<kl::Printer>(std::move(dispositivo)));
    return scelta;
}

}  // namespace

bool ImpostaStampante(const QString& nomeStampa) { return !sceltaStampante(nomeStampa).cancelled(); }

bool ConfermaFileDiStampa(const QString& titolo, const QString& nomeStampa) {
    for (;;) {
        const kl::PrintDevice& dispositivo = kl::printer().device();
        if (!dispositivo.available()) {
            const kl::PrinterChoice scelta = sceltaStampante(nomeStampa);
            if (!scelta.cancelled()) continue;
            // The user who cancels the dialog has chosen not to print.
            if (!scelta.accepted) return false;
            kl::MsgBox(QStringLiteral("Nessuna stampante installata: la stampa non è stata effettuata."),
                       kl::vbExclamation, titolo);
            return false;
        }
        if (!dispositivo.writesFile()) return true;
        // A file that could not be written would fail again: the print
        // asks for its file, as the 482 that told the failure says.
        if (dispositivo.fileFailed()) {
            if (ImpostaStampante(nomeStampa)) continue;
            return false;
        }
        // The file an earlier print wrote holds that print: another print
        // goes into a file of its own name beside it.
        if (dispositivo.filePrinted() && nomeStampa.trimmed() != stampaNelFile()) {
            const QString nome = nomeFile(nomeStampa);
            const QString proprio = nome.isEmpty() ? QString() : QFileInfo(dispositivo.name()).dir().filePath(nome);
            if (!proprio.isEmpty() && proprio != dispositivo.name()) {
                kl::printer().setDevice(std::make_shared<kl::PdfPrintDevice>(proprio));
                continue;
            }
        }
        if (!QFileInfo::exists(dispositivo.name())) return nelFile(nomeStampa);
        if (std::exchange(confermatoNelDialogo(), QString()) == dispositivo.name()) return nelFile(nomeStampa);
        if (kl::MsgBox(QStringLiteral("Il file ") + QDir::toNativeSeparators(dispositivo.name()) +
                           QStringLiteral(" esiste già. Sostituirlo ?"),
                       kl::vbYesNo + kl::vbQuestion + kl::vbDefaultButton2, titolo) == kl::Answer::Yes)
            return nelFile(nomeStampa);
        if (!ImpostaStampante(nomeStampa)) return false;
    }
}

QString TestoStampaEffettuataNelFile(const QString& file) {
    return QStringLiteral("Stampa effettuata nel file ") + QDir::toNativeSeparators(file) + u'.';
}

QString TestoStampaEffettuata(const QString& testo) {
    const kl::PrintDevice& dispositivo = kl::printer().device();
    // Inside a print run nothing of its file is written yet: a part of the
    // run tells what it printed, never a file that may not come.
    const bool fileIntero = dispositivo.writesFile() && !kl::PrintRun::open() && dispositivo.fileWhole();
    return fileIntero ? TestoStampaEffettuataNelFile(dispositivo.name()) : testo;
}

bool FileDiStampaFallito() {
    const kl::PrintDevice& dispositivo = kl::printer().device();
    return dispositivo.writesFile() && dispositivo.fileFailed();
}

bool EseguiStampa(const CorsaDiStampa& corsa, const std::function<void()>& stampa) {
    if (!ConfermaFileDiStampa(corsa.titolo, corsa.nomeStampa)) return false;
    bool scritto = false;
    {
        kl::PrintRun run;
        stampa();
        scritto = run.end();
    }
    if (scritto && corsa.avvisaFine) kl::MsgBox(TestoStampaEffettuata(), kl::vbInformation, corsa.titolo);
    return true;
}

kl::Answer MessaggioDiStampa(const QString& testo, int stile, const QString& titolo) {
    kl::writePrintRunSoFar();
    return kl::MsgBox(testo, stile, titolo);
}
