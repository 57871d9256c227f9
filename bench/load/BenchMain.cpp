// The loads' benchmarks, each reported per line and against its raw insert.

#include "LineReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

void LineReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.error_occurred) failed_.push_back(run.benchmark_name() + ": " + run.error_message);
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!(median || run.run_type == Run::RT_Iteration) || run.iterations == 0) continue;
        const std::string& name = run.run_name.function_name;
        const std::string load = name.substr(0, name.find('/'));
        const std::string side = name.substr(name.find('/') + 1);
        const int lines = std::atoi(run.run_name.args.c_str());
        const std::string key = name + "/" + run.run_name.args;
        if (run.run_type == Run::RT_Iteration) {
            const double cpu = run.cpu_accumulated_time / double(run.iterations) * 1000.0;
            const auto fastest = fastestCpu_.find(key);
            if (fastest == fastestCpu_.end() || cpu < fastest->second) fastestCpu_[key] = cpu;
            const auto shortest = shortest_.find(key);
            if (shortest == shortest_.end() || run.real_accumulated_time < shortest->second.seconds)
                shortest_[key] = {run.iterations, run.real_accumulated_time};
        }
        if (!median && fromMedian_[key]) continue;
        fromMedian_[key] = median;
        // A median's own count is that of the repetitions.
        const Repetition calls = median ? shortest_[key] : Repetition{run.iterations, run.real_accumulated_time};
        millis_[{load, lines}][side] = {run.real_accumulated_time / double(run.iterations) * 1000.0,
                                        run.cpu_accumulated_time / double(run.iterations) * 1000.0, calls.calls,
                                        calls.seconds, median};
    }
}

void LineReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-22s %6s %9s %9s %9s %7s %9s %9s %9s %7s %5s %11s %7s\n", "load", "lines", "load ms", "raw ms",
                "us/line", "ratio", "load cpu", "raw cpu", "cpu/line", "ratio", "goal", "calls", "fastest");
    bool anyShort = false;
    for (const auto& [key, sides] : millis_) {
        const auto layer = sides.find("layer");
        if (layer == sides.end()) continue;
        const Millis& l = layer->second;
        const auto fastest = [&, &load = key](const std::string& side) {
            const auto found = fastestCpu_.find(load.first + "/" + side + "/" + std::to_string(load.second));
            return found == fastestCpu_.end() ? 0.0 : found->second;
        };
        const auto calls = [](const Millis& m) {
            return std::to_string(m.calls) + (m.median ? "r" : "") +
                   (m.calls > 0 && m.totalSeconds < kLoadMinSeconds * 0.9 ? "*" : "");
        };
        // The load against its raw side (the goal's yardstick), then against
        // any other side the load has (a floor), named after it.
        for (const bool raw : {true, false}) {
            for (const auto& [side, r] : sides) {
                if (side == "layer" || (side == "raw") != raw) continue;
                const std::string name = raw ? key.first : key.first + "/" + side;
                const double fastestRatio = fastest(side) > 0 ? fastest("layer") / fastest(side) : 0.0;
                std::printf("%-22s %6d %9.1f %9.1f %9.1f %7.2f %9.1f %9.1f %9.1f %7.2f %5s %5s/%-5s %7.2f\n",
                            name.c_str(), key.second, l.real, r.real, l.real * 1000.0 / key.second, l.real / r.real,
                            l.cpu, r.cpu, l.cpu * 1000.0 / key.second, l.cpu / r.cpu, raw ? "3.0" : "-",
                            calls(l).c_str(), calls(r).c_str(), fastestRatio);
                anyShort = anyShort || calls(l).back() == '*' || calls(r).back() == '*';
            }
        }
    }
    if (anyShort)
        std::printf("* timed calls under %.1f s in all: a ratio that the next run may not repeat\n", kLoadMinSeconds);
    // A load that did not complete measured nothing: said last, and the
    // bench fails, so that a broken set-up is not read as a figure.
    std::fflush(stdout);
    for (const std::string& f : failed_) std::fprintf(stderr, "bench: failed: %s\n", f.c_str());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The repetitions of every measurement run in a shuffled order unless
    // told otherwise: a load's layer and raw sides then take turns, so that
    // a period in which the machine runs slow falls on both sides of a
    // ratio instead of on one (measured one after the other, all of a
    // load's layer sizes came tens of seconds before its raw sizes).
    std::vector<char*> args(argv, argv + argc);
    const std::string_view interleaving = "--benchmark_enable_random_interleaving";
    const bool told = std::any_of(args.begin() + 1, args.end(),
                                  [&](const char* a) { return std::string_view(a).starts_with(interleaving); });
    std::string shuffled = std::string(interleaving) + "=true";
    if (!told) args.push_back(shuffled.data());
    initializeBench(std::move(args));
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
