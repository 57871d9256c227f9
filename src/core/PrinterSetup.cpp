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

namespace {

// The print's name as a file name: the characters a file name cannot hold
// become "-".
QString nomeFile(const QString& nomeStampa) {
    QString nome = nomeStampa.trimmed();
    nome.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("-"));
    return nome.isEmpty() ? QString() : nome + QStringLiteral(".pdf");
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

bool ImpostaStampante(const QString& nomeStampa) {
    const kl::PrinterChoice scelta = kl::dialogs().choosePrinter(RichiestaStampante(nomeStampa));
    if (scelta.cancelled()) return false;
    std::shared_ptr<kl::PrintDevice> dispositivo;
    if (!scelta.pdfFile.isEmpty())
        dispositivo = std::make_shared<kl::PdfPrintDevice>(scelta.pdfFile);
    else
        dispositivo = kl::systemPrintDevice(scelta.printerName);
    kl::setPrinter(std::make_unique<kl::Printer>(std::move(dispositivo)));
    return true;
}

bool ConfermaFileDiStampa(const QString& titolo, const QString& nomeStampa) {
    for (;;) {
        const kl::PrintDevice& dispositivo = kl::printer().device();
        if (!dispositivo.available()) {
            if (ImpostaStampante(nomeStampa)) continue;
            kl::MsgBox(QStringLiteral("Nessuna stampante installata: la stampa non è stata effettuata."),
                       kl::vbExclamation, titolo);
            return false;
        }
        if (!dispositivo.writesFile() || !QFileInfo::exists(dispositivo.name())) return true;
        if (kl::MsgBox(QStringLiteral("Il file ") + QDir::toNativeSeparators(dispositivo.name()) +
                           QStringLiteral(" esiste già. Sostituirlo ?"),
                       kl::vbYesNo + kl::vbQuestion + kl::vbDefaultButton2, titolo) == kl::Answer::Yes)
            return true;
        if (!ImpostaStampante(nomeStampa)) return false;
    }
}

bool EseguiStampa(const CorsaDiStampa& corsa, const std::function<void()>& stampa) {
    if (!ConfermaFileDiStampa(corsa.titolo, corsa.nomeStampa)) return false;
    bool scritto = false;
    {
        kl::PrintRun run;
        stampa();
        scritto = run.end();
    }
    if (scritto && corsa.avvisaFine) kl::MsgBox(QStringLiteral("Stampa effettuata."), kl::vbInformation, corsa.titolo);
    return true;
}

kl::Answer MessaggioDiStampa(const QString& testo, int stile, const QString& titolo) {
    kl::writePrintRunSoFar();
    return kl::MsgBox(testo, stile, titolo);
}
