#pragma once

#include "platform/print/Printer.h"

#include <memory>

namespace kl {

// The program's printer object. The first call without one installed makes a
// printer on the system's default print device.
Printer& printer();

// A device on a printer of the system's print service (SystemPrintDevice.h);
// an empty name chooses the system's default printer.
std::shared_ptr<PrintDevice> systemPrintDevice(const QString& printerName = QString());

// Installs the printer object that printer() returns from now on; returns the
// one it replaces (null when none was made yet). An open job of the replaced
// printer stays with it.
std::unique_ptr<Printer> setPrinter(std::unique_ptr<Printer> replacement);

// Throws away the open job of the current printer, if any. EndProgram()
// calls it (the hook is added with the first printer), so that a half-drawn
// page is never sent.
void discardOpenPrintJob();

// Ends the print run of a current printer that prints to a file: the jobs
// ended so far are written to it (an open job is not one of them); true
// when a file was written during the run. A file that cannot be written
// raises 482 with its name and the reason. The program's end calls it
// after discarding the open job, so that what was printed to a PDF file
// outside a print run is never lost because the program ended first; a
// print run still open then (the program ended in the middle of a print)
// is dropped instead (dropPrintRunToFile).
bool endPrintRunToFile();

// Drops the jobs ended so far by a current printer that prints to a file,
// writing nothing: a print run that stopped on an error, whose pages are
// not the print. The file there before stays as it was.
void dropPrintRunToFile();

// For the boxes a print shows before it ends (a report's closing message, a
// question on what to print next). A current printer that prints to a file
// writes nothing yet: the file is written whole when the run ends, so that
// the file there before stays whole until the whole new one is on the disk.
// True when a file was written (a device that writes its jobs as they end).
bool writePrintRunSoFar();

// Installs a printer for the lifetime of the object and puts the previous one
// back afterwards (tests, and print runs that go to a PDF file).
class ScopedPrinter {
public:
    explicit ScopedPrinter(std::shared_ptr<PrintDevice> device);
    ~ScopedPrinter();
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

    Printer& get() { return printer(); }

private:
    std::unique_ptr<Printer> previous_;
};

}  // namespace kl
