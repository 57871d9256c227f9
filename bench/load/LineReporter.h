#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

// Prints, after the usual report, for each load ("case/layer" beside
// "case/raw") and size, the time per line and the ratio of the load to the
// raw insert (medians when repeated), by the time that passed and by the
// processor time (steadier on a busy machine).
class LineReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Millis {
        double real = 0;
        double cpu = 0;
    };
    // Milliseconds by (case, lines), then by side.
    std::map<std::pair<std::string, int>, std::map<std::string, Millis>> millis_;
    std::map<std::string, bool> fromMedian_;
};
