#include "core/windows/PrinterSetup.h"

#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/SystemPrintDevice.h"
#include "platform/ui/Dialogs.h"

#include <memory>

void ImpostaStampante() {
    const kl::PrinterChoice scelta = kl::dialogs().choosePrinter();
    if (scelta.cancelled()) return;
    std::shared_ptr<kl::PrintDevice> dispositivo;
    if (!scelta.pdfFile.isEmpty())
        dispositivo = std::make_shared<kl::PdfPrintDevice>(scelta.pdfFile);
    else
        dispositivo = std::make_shared<kl::SystemPrintDevice>(scelta.printerName);
    kl::setPrinter(std::make_unique<kl::Printer>(std::move(dispositivo)));
}

void ConcludiStampaSuFile() {
    if (auto* pdf = dynamic_cast<kl::PdfPrintDevice*>(&kl::printer().device())) pdf->finish();
}
