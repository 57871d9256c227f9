// The loads' benchmarks, each reported per line and against its raw insert.

#include "LineReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void LineReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!(median || run.run_type == Run::RT_Iteration) || run.iterations == 0) continue;
        const std::string& name = run.run_name.function_name;
        const std::string load = name.substr(0, name.find('/'));
        const std::string side = name.substr(name.find('/') + 1);
        const int lines = std::atoi(run.run_name.args.c_str());
        const std::string key = name + "/" + run.run_name.args;
        if (!median && fromMedian_[key]) continue;
        fromMedian_[key] = median;
        millis_[{load, lines}][side] = {run.real_accumulated_time / double(run.iterations) * 1000.0,
                                        run.cpu_accumulated_time / double(run.iterations) * 1000.0};
    }
}

void LineReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-16s %6s %9s %9s %9s %7s %9s %9s %9s %7s %5s\n", "load", "lines", "load ms", "raw ms", "us/line",
                "ratio", "load cpu", "raw cpu", "cpu/line", "ratio", "goal");
    for (const auto& [key, sides] : millis_) {
        const auto layer = sides.find("layer");
        const auto raw = sides.find("raw");
        if (layer == sides.end() || raw == sides.end()) continue;
        const Millis& l = layer->second;
        const Millis& r = raw->second;
        std::printf("%-16s %6d %9.1f %9.1f %9.1f %7.2f %9.1f %9.1f %9.1f %7.2f %5.1f\n", key.first.c_str(), key.second,
                    l.real, r.real, l.real * 1000.0 / key.second, l.real / r.real, l.cpu, r.cpu,
                    l.cpu * 1000.0 / key.second, l.cpu / r.cpu, 3.0);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
