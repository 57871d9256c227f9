#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
        // Real time per iteration, in milliseconds.
        millis_[run.run_name.function_name] = run.real_accumulated_time * 1000.0 / double(run.iterations);
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const char* work : {"insert", "read"}) {
        const auto layer = millis_.find(std::string(work) + "/layer");
        const auto raw = millis_.find(std::string(work) + "/raw");
        if (layer == millis_.end() || raw == millis_.end() || raw->second <= 0) continue;
        std::printf("%-6s layer %9.1f ms   raw SQLite %9.1f ms   ratio %.2f (goal <= 2)\n", work, layer->second,
                    raw->second, layer->second / raw->second);
    }
}
