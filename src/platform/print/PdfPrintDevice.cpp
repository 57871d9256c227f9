#include "platform/print/PdfPrintDevice.h"

#include "platform/base/AppError.h"
#include "platform/print/JobRenderer.h"
#include "platform/print/PageLayoutGeometry.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace kl {

namespace {
constexpr int kPdfResolution = 1200;
}

PdfPrintDevice::PdfPrintDevice(QString path, double margin) : path_(std::move(path)), margin_(margin) {}

PdfPrintDevice::~PdfPrintDevice() { finish(); }

QPageLayout PdfPrintDevice::layout(Orientation orientation) const {
    const double marginPoints = margin_ / 20.0;
    return QPageLayout(QPageSize(QPageSize::A4), pageLayoutOrientation(orientation),
                       QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point);
}

PageGeometry PdfPrintDevice::geometry(Orientation orientation) const { return geometryOf(layout(orientation)); }

void PdfPrintDevice::printJob(const PrintJob& job) {
    const bool continuing = writer_ != nullptr;
    if (!continuing) {
        pages_ = 0;
        // Written under a temporary name and renamed into place by finish():
        // a kill meanwhile leaves the previous file, never a cut-off PDF.
        file_ = std::make_unique<QSaveFile>(path_);
        if (!file_->open(QIODevice::WriteOnly)) {
            file_.reset();
            throw AppError(482, standardErrorDescription(482) + QStringLiteral(": impossibile scrivere %1").arg(path_));
        }
        writer_ = std::make_unique<QPdfWriter>(file_.get());
        writer_->setResolution(kPdfResolution);
        writer_->setPageLayout(layout(job.pages.front().orientation));
        if (!painter_.begin(writer_.get())) {
            writer_.reset();
            file_.reset();
            throw AppError(482, standardErrorDescription(482) + QStringLiteral(": impossibile scrivere %1").arg(path_));
        }
    }
    renderJob(painter_, *writer_, job, continuing);
    pages_ += static_cast<int>(job.pages.size());
}

bool PdfPrintDevice::finish() {
    if (!writer_) return false;
    painter_.end();
    writer_.reset();
    const bool written = file_->commit();
    file_.reset();
    return written;
}

}  // namespace kl
