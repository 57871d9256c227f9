#pragma once

// Prints, after Google Benchmark's own table, the time per printed page of
// each benchmark at each of its sizes (the median when repeated), both the
// time that passed (waiting for the disk included) and the processor time,
// beside the goal for the time that passed, and for
// each benchmark the per-page time of its largest size over its smallest's:
// about 1 when a print stays linear in its pages; then, of a print with
// boxes, a page of the longest wait between two of its boxes ("name/boxes")
// over a page of the whole print written once ("name/oneWrite"). A run
// reports its pages in the counter "pages".

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The most time a printed page may take, waiting included (milliseconds).
constexpr double kGoalMsPerPage = 5.0;
// The most a page of the longest wait between two boxes of a print
// ("name/boxes") may take over a page of the whole print written once
// ("name/oneWrite"): a box adds nothing to the user's wait.
constexpr double kGoalWrittenAtBoxes = 1.5;

class PageReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // The prints that measured nothing (no page, or an error): the bench fails.
    const std::vector<std::string>& failed() const { return failed_; }

private:
    struct Size {
        double msPerPage = 0;
        double cpuMsPerPage = 0;
        double pages = 0;
        bool fromMedian = false;
    };
    std::map<std::string, std::map<int, Size>> sizes_;  // benchmark, size
    std::vector<std::string> failed_;
};
