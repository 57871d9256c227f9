#pragma once

#include <functional>

namespace kl {

// A print run: the jobs that one print of a command ends while a run is
// open make one document. A device that prints into a file gathers them
// and writes the file when the outermost run ends, so that the file is
// whole as the print ends; runs nest, an inner one ending nothing. A run
// left by an error on its way out (the print stopped half way) writes
// nothing: its jobs are dropped and the file there before stays as it was.
// Jobs ended outside any run are gathered too, and written by the next
// run's end or the program's (CurrentPrinter.h).
class PrintRun {
public:
    PrintRun();
    // end(), if not ended before; while an error leaves the outermost run,
    // its jobs are dropped instead (dropPrintRunToFile).
    ~PrintRun();

    // Whether a print run is open: the program's end then drops its jobs.
    static bool open();

    // What a print records of itself (a page marked as printed): done once
    // the outermost run has ended with its file written (or with no file to
    // write), never when the file cannot be written or the run is dropped.
    // With no run open, at once.
    static void afterItsEnd(std::function<void()> action);
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // Ends the run now: as the outermost one, the program's printer writes
    // the file it gathered (endPrintRunToFile). True when a file was
    // written.
    bool end();

private:
    bool open_ = true;
    int exceptions_;  // the errors on their way out when the run began
};

}  // namespace kl
