#include "core/windows/PrinterSetup.h"

#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/SystemPrintDevice.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

bool ImpostaStampante() {
    const kl::PrinterChoice scelta = kl::dialogs().choosePrinter();
    if (scelta.cancelled()) return false;
    std::shared_ptr<kl::PrintDevice> dispositivo;
    if (!scelta.pdfFile.isEmpty())
        dispositivo = std::make_shared<kl::PdfPrintDevice>(scelta.pdfFile);
    else
        dispositivo = std::make_shared<kl::SystemPrintDevice>(scelta.printerName);
    kl::setPrinter(std::make_unique<kl::Printer>(std::move(dispositivo)));
    return true;
}

bool ConfermaFileDiStampa(const QString& titolo) {
    for (;;) {
        const kl::PrintDevice& dispositivo = kl::printer().device();
        if (!dispositivo.writesFile() || !QFileInfo::exists(dispositivo.name())) return true;
        if (kl::MsgBox(QStringLiteral("Il file ") + QDir::toNativeSeparators(dispositivo.name()) +
                           QStringLiteral(" esiste già. Sostituirlo ?"),
                       kl::vbYesNo + kl::vbQuestion + kl::vbDefaultButton2, titolo) == kl::Answer::Yes)
            return true;
        if (!ImpostaStampante()) return false;
    }
}

void ConcludiStampaSuFile() { kl::endPrintRunToFile(); }
