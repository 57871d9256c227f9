#include "platform/report/widgets/ReportPreviewDialog.h"

#include "platform/base/EndProgram.h"
#include "platform/print/JobRenderer.h"
#include "platform/ui/widgets/ModalExec.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kl::report {

void ReportPreviewDialog::show(const PrintJob& job, const QString& title) {
    if (job.pages.empty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QPrinterInfo::defaultPrinterName());
    printer.setFullPage(false);
    printer.setPageOrientation(pageLayoutOrientation(job.pages.front().orientation));
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&job](QPrinter* target) {
        target->setPageOrientation(pageLayoutOrientation(job.pages.front().orientation));
        QPainter painter(target);
        renderJob(painter, *target, job, false);
    });
    execModal(dialog);
    stopIfProgramEnded();
}

}  // namespace kl::report
