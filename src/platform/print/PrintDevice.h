#pragma once

#include "platform/print/PrintJob.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

namespace kl {

// Paper and printable area of a page, in twips; the printable rectangle is
// measured from the corner of the paper.
struct PageGeometry {
    QSizeF paper;
    QRectF printable;

    // An A4 sheet whose printable area keeps `margin` twips from every edge.
    static PageGeometry a4(Orientation orientation, double margin);
};

// Where the printer object's jobs go. A device receives whole jobs: a job is
// composed in memory and handed over when the document ends, so a discarded
// job never reaches paper or file.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    // The device name the printer object reports.
    virtual QString name() const = 0;

    virtual PageGeometry geometry(Orientation orientation) const = 0;

    // An ended job: print it.
    virtual void printJob(const PrintJob& job) = 0;

    // A discarded job: nothing is printed (the recording device notes it).
    virtual void discardJob(const PrintJob& job);

    // Whether the jobs go into a file rather than to a printer's queue:
    // waits that only let a spooler take one job before the next are
    // pointless then.
    virtual bool writesFile() const { return false; }

    // For a device that prints into a file: whether its last write of the
    // file failed (told as the printer error 482). Such a file is not
    // printed into again unless the user chooses it anew.
    virtual bool fileFailed() const { return false; }

    // For a device that prints into a file: whether a print run has
    // written the file since the device was made. The next print gets a
    // file of its own name beside it rather than this one's.
    virtual bool filePrinted() const { return false; }

    // For a device that prints into a file: whether the file is there whole
    // with every job ended so far (a run wrote it, its write did not fail
    // and no job has ended since). Only then is the file named to the user
    // as holding the print.
    virtual bool fileWhole() const { return false; }

    // Whether there is anything to print on: false for a system printer
    // when the print service has none.
    virtual bool available() const { return true; }

    // The print run goes on past a box that closes one of its parts. A
    // device that gathers the run's jobs into a file writes nothing yet:
    // the file is written whole at the run's end, so that an earlier file
    // of the name stays whole until the new one is. True when a file was
    // written.
    virtual bool writeSoFar() { return false; }

    // The print run has ended: a device that gathers the run's jobs into a
    // file writes it now. True when a file was written during the run.
    // A file that cannot be written raises the printer error 482.
    virtual bool endRun() { return false; }

    // The print run stopped on an error: a device that gathers the run's
    // jobs into a file drops them and writes nothing, the file there before
    // the run left as it was.
    virtual void dropRun() {}
};

}  // namespace kl
