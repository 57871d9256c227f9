#pragma once

#include "../BenchOnce.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints, after the usual report, for each load ("case/layer" beside
// "case/raw") and size, the time per line and the ratio of the load to the
// raw insert, then to each other side of the load ("case/floor", a row of
// its own) (medians when repeated), by the time that passed and by the
// processor time (steadier on a busy machine), with the number of timed
// calls each figure is the mean of (of a median: the calls of each
// repetition, and "r" after it). A figure whose timed calls lasted less
// than kLoadMinSeconds in all (of a median: in its shortest repetition) is
// marked "*": one call of a few milliseconds gives a ratio that the next
// run may not repeat. Last, the
// processor-time ratio of each side's fastest repetition: on a virtual
// machine whose host is busy the processor itself runs slower for seconds
// at a time (the same calls, faults and system time, up to twice the
// processor time), and the fastest repetition of each side is the one
// such a period missed.
class LineReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // Whether a measurement stopped with an error (the bench then fails).
    bool failed() const { return !failed_.empty(); }

private:
    struct Millis {
        double real = 0;
        double cpu = 0;
        benchmark::IterationCount calls = 0;
        double totalSeconds = 0;
        bool median = false;
    };
    // A repetition's timed calls and how long they lasted.
    struct Repetition {
        benchmark::IterationCount calls = 0;
        double seconds = 0;
    };
    // Milliseconds by (case, lines), then by side.
    std::map<std::pair<std::string, int>, std::map<std::string, Millis>> millis_;
    std::map<std::string, bool> fromMedian_;
    // The lowest processor time per call among the repetitions, by
    // "case/side/lines".
    std::map<std::string, double> fastestCpu_;
    // The shortest repetition, by "case/side/lines".
    std::map<std::string, Repetition> shortest_;
    std::vector<std::string> failed_;
};

// How long, in all, the timed calls of one measurement last at least: a
// load measured with MinTime(kLoadMinSeconds) in place of Iterations(1) is
// called again until then, so that a run says the same thing twice (in a
// run of single calls, once: benchOnce()).
inline const double kLoadMinSeconds = benchOnce() ? kOneCallSeconds : 0.5;

// The usual sizes of a load's side (1,000, 4,000 and 16,000 lines), in
// milliseconds, each measured for at least kLoadMinSeconds:
//   BENCHMARK(loadLayer)->Name("case/layer")->Apply(atLoadSizes);
inline void atLoadSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->MinTime(kLoadMinSeconds);
}
