#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the usual console report, then each layer/raw pair's times and
// their ratio (benchmarks named "<work>/layer" and "<work>/raw").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> millis_;
};
