#pragma once

namespace kl {

// A print run: the jobs that one print of a command ends while a run is
// open make one document. A device that prints into a file gathers them
// and writes the file when the outermost run ends, so that the file is
// whole as the print ends; runs nest, an inner one ending nothing. Jobs
// ended outside any run are gathered too, and written by the next run's
// end or the program's (CurrentPrinter.h).
class PrintRun {
public:
    PrintRun();
    ~PrintRun();  // end(), if not ended before
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // Ends the run now: as the outermost one, the program's printer writes
    // the file it gathered (endPrintRunToFile). True when a file was
    // written.
    bool end();

private:
    bool open_ = true;
};

}  // namespace kl
