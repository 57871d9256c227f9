#include "platform/print/SystemPrintDevice.h"

#include "platform/base/AppError.h"
#include "platform/print/JobRenderer.h"
#include "platform/print/PageLayoutGeometry.h"

#include <QPainter>
#include <QPrinterInfo>

namespace kl {

SystemPrintDevice::SystemPrintDevice(const QString& printerName) : printer_(QPrinter::HighResolution) {
    printer_.setPrinterName(printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName);
    printer_.setFullPage(false);
}

QString SystemPrintDevice::name() const { return printer_.printerName(); }

PageGeometry SystemPrintDevice::geometry(Orientation orientation) const {
    QPageLayout layout = printer_.pageLayout();
    layout.setOrientation(pageLayoutOrientation(orientation));
    return geometryOf(layout);
}

// Without any printer of the print service (none named and no default one)
// Qt falls back to a PDF file with no name: there is nothing to print on,
// and nothing to open.
bool SystemPrintDevice::available() const {
    return !(printer_.outputFormat() == QPrinter::PdfFormat && printer_.outputFileName().isEmpty());
}

void SystemPrintDevice::printJob(const PrintJob& job) {
    if (!available())
        throw AppError(482, standardErrorDescription(482) + QStringLiteral(": nessuna stampante installata"));
    printer_.setPageOrientation(pageLayoutOrientation(job.pages.front().orientation));
    QPainter painter;
    if (!painter.begin(&printer_)) throw AppError(482, standardErrorDescription(482) + QStringLiteral(": ") + name());
    renderJob(painter, printer_, job, false);
    if (!painter.end()) throw AppError(482, standardErrorDescription(482) + QStringLiteral(": ") + name());
}

}  // namespace kl
