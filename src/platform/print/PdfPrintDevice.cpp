#include "platform/print/PdfPrintDevice.h"

#include "platform/print/JobRenderer.h"
#include "platform/print/PageLayoutGeometry.h"
#include "platform/print/PrintFileErrors.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace kl {

namespace {

constexpr int kPdfResolution = 1200;
}  // namespace

PdfPrintDevice::PdfPrintDevice(QString path, double margin) : path_(std::move(path)), margin_(margin) {}

PdfPrintDevice::~PdfPrintDevice() {
    try {
        finish();
    } catch (...) {
        // Nothing can be told from here: the run that failed to write has
        // told it, and a device dropped with its jobs unwritten is the
        // program's end, where nobody reads a message.
    }
}

QPageLayout PdfPrintDevice::layout(Orientation orientation) const {
    const double marginPoints = margin_ / 20.0;
    return QPageLayout(QPageSize(QPageSize::A4), pageLayoutOrientation(orientation),
                       QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints), QPageLayout::Point);
}

PageGeometry PdfPrintDevice::geometry(Orientation orientation) const { return geometryOf(layout(orientation)); }

void PdfPrintDevice::fail(const QString& reason) {
    run_.clear();
    written_ = false;
    pages_ = 0;
    failed_ = true;
    throwPrintFileError(path_, reason);
}

// Written under a temporary name and renamed into place by close(): a kill
// meanwhile leaves the previous file, never a cut-off PDF. The jobs of the
// run written before go in first.
void PdfPrintDevice::begin(Orientation orientation) {
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        fail(printFileOpenFailure(path_));
    }
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(kPdfResolution);
    writer_->setPageLayout(layout(run_.empty() ? orientation : run_.front().pages.front().orientation));
    if (!painter_.begin(writer_.get())) {
        writer_.reset();
        file_.reset();
        fail(printFileOpenFailure(path_));
    }
    pages_ = 0;
    for (const PrintJob& job : run_) render(job);
}

void PdfPrintDevice::render(const PrintJob& job) {
    renderJob(painter_, *writer_, job, pages_ > 0);
    pages_ += static_cast<int>(job.pages.size());
}

void PdfPrintDevice::printJob(const PrintJob& job) {
    if (job.pages.empty()) return;
    if (!writer_) begin(job.pages.front().orientation);
    render(job);
    run_.push_back(job);
}

void PdfPrintDevice::close() {
    painter_.end();
    writer_.reset();
    const bool committed = file_->commit();
    const QFileDevice::FileError error = file_->error();
    file_.reset();
    if (!committed) fail(printFileCommitFailure(path_, error));
    written_ = true;
    failed_ = false;
}

bool PdfPrintDevice::writeSoFar() {
    if (!writer_) return false;
    close();
    return true;
}

bool PdfPrintDevice::finish() {
    if (writer_) close();
    const bool written = written_;
    if (written) printed_ = true;
    run_.clear();
    written_ = false;
    return written;
}

}  // namespace kl
