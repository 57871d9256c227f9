#pragma once

#include "platform/print/PdfJoin.h"
#include "platform/print/PrintDevice.h"

#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <memory>

class QBuffer;
class QPdfWriter;

namespace kl {

class DurableFile;

// Prints the jobs of one print run into one PDF file on A4 paper: each ended
// job appends its pages; a discarded job leaves nothing. The file is written
// whole by finish() (also on destruction), under a temporary name renamed
// into place; it does not exist before the first job, and a file of the name
// from before stays whole until then. writeSoFar() writes nothing: a file
// written in the middle of a run would stand in for the earlier one with
// part of the run only. dropRun() forgets the run's jobs and writes nothing.
// Each page is painted once: the pages make parts joined to one another
// (PdfJoin.h).
//
// A file that cannot be written (a folder that does not take it, a full
// disk, a folder or a protected file standing where it goes) raises 482
// "Errore della stampante: impossibile scrivere FILE: REASON. Ripetere la
// stampa e scegliere un altro file." (PrintFileErrors.h), and so does a part
// the joiner cannot read, the file left as it was; the jobs of the run are
// then dropped, and a later job starts the file anew.
class PdfPrintDevice : public PrintDevice {
public:
    // `margin` is the unprintable border of the imitated printer, in twips.
    explicit PdfPrintDevice(QString path, double margin = 360.0);
    ~PdfPrintDevice() override;

    QString name() const override { return path_; }
    PageGeometry geometry(Orientation orientation) const override;
    void printJob(const PrintJob& job) override;
    bool writesFile() const override { return true; }
    bool writeSoFar() override { return false; }
    bool endRun() override { return finish(); }
    void dropRun() override;
    bool fileFailed() const override { return failed_; }
    bool filePrinted() const override { return printed_; }
    bool fileWhole() const override { return printed_ && !failed_ && !writer_; }

    // Closes the file; a later job starts the file anew. True when a file
    // was written since the last one (a job was printed since then).
    bool finish();
    int pageCount() const { return pages_; }
    // The pages painted since the device was made, for the tests that a
    // page is painted once in a run written several times.
    int paintedPageCount() const { return painted_; }

private:
    QPageLayout layout(Orientation orientation) const;
    void begin(Orientation orientation);
    void render(const PrintJob& job);
    QByteArray endPart();
    void close();
    [[noreturn]] void fail(const QString& reason);

    QString path_;
    double margin_;
    std::unique_ptr<DurableFile> file_;
    QByteArray part_;  // the part being painted, in memory
    std::unique_ptr<QBuffer> partDevice_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    int pages_ = 0;      // the pages of the run
    int partPages_ = 0;  // those of the part being painted
    int painted_ = 0;
    PdfJoin parts_;         // the parts written since the last finish()
    bool written_ = false;  // the file was written since then
    bool failed_ = false;   // the last write of the file failed
    bool printed_ = false;  // a run ended with the file written
};

}  // namespace kl
