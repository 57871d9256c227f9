#include "platform/print/PdfPrintDevice.h"

#include "platform/base/DurableFile.h"
#include "platform/print/JobRenderer.h"
#include "platform/print/PageLayoutGeometry.h"
#include "platform/print/PrintFileErrors.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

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
    parts_.clear();
    written_ = false;
    pages_ = 0;
    failed_ = true;
    throwPrintFileError(path_, reason);
}

// Written under a temporary name and renamed into place by close(): a kill
// meanwhile leaves the previous file, never a cut-off PDF. The write starts
// here, at the first job after a write, so that a folder that does not take
// the file is told at once; its temporary file is made only by close(), and
// the pages are painted into a part in memory.
void PdfPrintDevice::begin(Orientation orientation) {
    file_ = std::make_unique<DurableFile>(path_);
    if (!file_->open()) {
        const QString reason = file_->reason();
        file_.reset();
        fail(reason);
    }
    if (parts_.empty()) pages_ = 0;
    partDevice_ = std::make_unique<QBuffer>(&part_);
    partDevice_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(partDevice_.get());
    writer_->setResolution(kPdfResolution);
    writer_->setPageLayout(layout(orientation));
    if (!painter_.begin(writer_.get())) {
        writer_.reset();
        partDevice_.reset();
        file_.reset();
        fail(fileOpenFailure(path_));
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
    pages_ += static_cast<int>(job.pages.size());
}

QByteArray PdfPrintDevice::endPart() {
    painter_.end();
    writer_.reset();
    partDevice_.reset();
    return std::exchange(part_, QByteArray());
}

void PdfPrintDevice::close() {
    // A part the joiner refuses is a fault of the writer (Qt's writes a face
    // of bitmaps alone into a file no reader reads whole): never a file to
    // put in place, it is told as the printer's error.
    const QByteArray document = parts_.add(endPart()) ? parts_.document() : QByteArray();
    if (document.isEmpty()) {
        file_.reset();
        fail(QStringLiteral("il file PDF della stampa non è leggibile"));
    }
    const bool committed = file_->write(document) && file_->commit();
    const QString reason = file_->reason();
    file_.reset();
    if (!committed) fail(reason);
    written_ = true;
    failed_ = false;
}

void PdfPrintDevice::dropRun() {
    if (writer_) endPart();
    file_.reset();
    parts_.clear();
    written_ = false;
    pages_ = 0;
}

bool PdfPrintDevice::finish() {
    if (writer_) close();
    const bool written = written_;
    if (written) printed_ = true;
    parts_.clear();
    written_ = false;
    return written;
}

}  // namespace kl
