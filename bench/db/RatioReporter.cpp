#include "RatioReporter.h"

#include <cstdio>

namespace {

// The goal of each work, as its ratio to raw SQLite.
double goalOf(const std::string& work) { return work == "dynasetOpen" ? 2.0 : 1.5; }

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        const std::string& name = run.run_name.function_name;
        const auto slash = name.find('/');
        if (slash == std::string::npos || run.iterations == 0) continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration;
        if (!median && !single) continue;
        const std::string work = name.substr(0, slash);
        const std::string side = name.substr(slash + 1);
        const int rows = std::atoi(run.run_name.args.c_str());
        const std::string key = name + "/" + run.run_name.args;
        // A median, once there, is kept over the single repetitions.
        if (single && fromMedian_[key]) continue;
        fromMedian_[key] = median;
        const double perIteration = run.real_accumulated_time / double(run.iterations);
        millis_[work][side][rows] = perIteration * 1000.0;
        cpuMillis_[work][side][rows] = run.cpu_accumulated_time / double(run.iterations) * 1000.0;
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-14s %7s %12s %12s %8s %10s %6s\n", "work", "size", "layer ms", "raw ms", "ratio", "cpu ratio",
                "goal");
    for (const auto& [work, sides] : millis_) {
        const auto layer = sides.find("layer");
        const auto raw = sides.find("raw");
        if (layer == sides.end() || raw == sides.end()) continue;
        for (const auto& [rows, ms] : layer->second) {
            const auto r = raw->second.find(rows);
            if (r == raw->second.end() || r->second <= 0) continue;
            const double cpuLayer = cpuMillis_[work]["layer"][rows];
            const double cpuRaw = cpuMillis_[work]["raw"][rows];
            std::printf("%-14s %7d %12.3f %12.3f %8.2f %10.2f %6.1f\n", work.c_str(), rows, ms, r->second,
                        ms / r->second, cpuRaw > 0 ? cpuLayer / cpuRaw : 0.0, goalOf(work));
        }
    }
    std::printf("\n%-30s %14s %14s %8s\n", "one call", "small us", "large us", "growth");
    for (const auto& [work, sides] : millis_) {
        const auto call = sides.find("call");
        if (call == sides.end() || call->second.size() < 2) continue;
        const double small = call->second.begin()->second * 1000.0;
        const double large = call->second.rbegin()->second * 1000.0;
        std::printf("%-30s %14.3f %14.3f %8.2f (rows x%.0f)\n", work.c_str(), small, large, large / small,
                    double(call->second.rbegin()->first) / call->second.begin()->first);
    }
}
