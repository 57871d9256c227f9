#include "platform/report/ReportPreview.h"

#include "platform/print/JobRenderer.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace kl::report {

namespace {

class DialogPreview : public ReportPreview {
public:
    void show(const PrintJob& job, const QString& title) override {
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
        dialog.exec();
    }
};

ReportPreview*& installed() {
    static ReportPreview* preview = nullptr;
    return preview;
}

}  // namespace

ReportPreview& reportPreview() {
    static DialogPreview dialog;
    return installed() ? *installed() : dialog;
}

ReportPreview* setReportPreview(ReportPreview* preview) {
    ReportPreview* previous = installed();
    installed() = preview;
    return previous;
}

}  // namespace kl::report
