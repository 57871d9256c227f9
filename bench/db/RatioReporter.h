#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the usual console report, then for each pair of benchmarks named
// "<work>/layer" and "<work>/raw" (argument: the number of rows, or of
// columns for the Database::execute pairs) their
// times and ratio at each size beside the goal, and for each "<work>/call"
// the time of one call at each size and how it grew. With repetitions the
// medians are compared. The ratio of CPU times is printed beside the ratio
// of real times: on a loaded machine it is the steadier of the two.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // work → side → rows → milliseconds, of real and of CPU time
    std::map<std::string, std::map<std::string, std::map<int, double>>> millis_;
    std::map<std::string, std::map<std::string, std::map<int, double>>> cpuMillis_;
    std::map<std::string, bool> fromMedian_;
};
