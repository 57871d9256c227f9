#pragma once

#include "platform/print/PrintDevice.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>

class QPdfWriter;
class QSaveFile;

namespace kl {

// Prints the jobs of one print run into one PDF file on A4 paper: each ended
// job appends its pages; a discarded job leaves nothing. The file is written
// by finish() (also on destruction), under a temporary name renamed into
// place; it does not exist before the first job.
class PdfPrintDevice : public PrintDevice {
public:
    // `margin` is the unprintable border of the imitated printer, in twips.
    explicit PdfPrintDevice(QString path, double margin = 360.0);
    ~PdfPrintDevice() override;

    QString name() const override { return path_; }
    PageGeometry geometry(Orientation orientation) const override;
    void printJob(const PrintJob& job) override;
    bool writesFile() const override { return true; }
    bool endRun() override { return finish(); }

    // Closes the file; a later job starts the file anew. True when a file
    // was written (a job was printed since the last one).
    bool finish();
    int pageCount() const { return pages_; }

private:
    QPageLayout layout(Orientation orientation) const;

    QString path_;
    double margin_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;
};

}  // namespace kl
