#include "platform/print/PdfPrintDevice.h"

#include "platform/print/JobRenderer.h"
#include "platform/print/PageLayoutGeometry.h"
#include "platform/print/PrintFileErrors.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <utility>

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
    parts_.clear();
    joins_ = true;
    written_ = false;
    pages_ = 0;
    failed_ = true;
    throwPrintFileError(path_, reason);
}

// Written under a temporary name and renamed into place by close(): a kill
// meanwhile leaves the previous file, never a cut-off PDF. The file is
// opened here, at the first job after a write, so that a folder that does
// not take it is told at once; the pages are painted into a part in memory.
void PdfPrintDevice::begin(Orientation orientation) {
    file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        fail(printFileOpenFailure(path_));
    }
    if (run_.empty()) pages_ = 0;
    partDevice_ = std::make_unique<QBuffer>(&part_);
    partDevice_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(partDevice_.get());
    writer_->setResolution(kPdfResolution);
    writer_->setPageLayout(layout(orientation));
    if (!painter_.begin(writer_.get())) {
        writer_.reset();
        partDevice_.reset();
        file_.reset();
        fail(printFileOpenFailure(path_));
    }
    partPages_ = 0;
}

void PdfPrintDevice::render(const PrintJob& job) {
    renderJob(painter_, *writer_, job, partPages_ > 0);
    partPages_ += static_cast<int>(job.pages.size());
    painted_ += static_cast<int>(job.pages.size());
}

void PdfPrintDevice::printJob(const PrintJob& job) {
    if (job.pages.empty()) return;
    if (!writer_) begin(job.pages.front().orientation);
    render(job);
    run_.push_back(job);
    pages_ += static_cast<int>(job.pages.size());
}

QByteArray PdfPrintDevice::endPart() {
    painter_.end();
    writer_.reset();
    partDevice_.reset();
    return std::exchange(part_, QByteArray());
}

// The run's jobs painted again into one part: the file of a run whose parts
// cannot be joined.
QByteArray PdfPrintDevice::wholeRun() {
    partDevice_ = std::make_unique<QBuffer>(&part_);
    partDevice_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(partDevice_.get());
    writer_->setResolution(kPdfResolution);
    writer_->setPageLayout(layout(run_.front().pages.front().orientation));
    partPages_ = 0;
    if (painter_.begin(writer_.get()))
        for (const PrintJob& job : run_) render(job);
    return endPart();
}

void PdfPrintDevice::close() {
    QByteArray document = endPart();
    if (joins_ && parts_.add(document)) {
        document = parts_.document();
    } else {
        // The writer laid out a part the joiner does not take: until the
        // run ends, its file is the whole run painted again, as one part.
        joins_ = false;
        parts_.clear();
        document = wholeRun();
    }
    const bool committed = file_->write(document) == document.size() && file_->commit();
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
    parts_.clear();
    joins_ = true;
    written_ = false;
    return written;
}

}  // namespace kl
