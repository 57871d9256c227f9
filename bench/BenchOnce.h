#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

// KL_BENCH_ONCE set in the environment (the test suite's checks that every
// measurement completes): each measurement is one timed call, not repeated,
// since such a run judges no figure. Read while the benchmarks register,
// before main, so it is an environment variable and not an option.
inline bool benchOnce() {
    static const bool once = std::getenv("KL_BENCH_ONCE") != nullptr;
    return once;
}

// The shortest time Google Benchmark accepts as a measurement's least: the
// first timed call always exceeds it, so it is the only one.
inline constexpr double kOneCallSeconds = 1e-9;

// <repetitions>, or 1 in a run of single calls.
inline int benchRepetitions(int repetitions) { return benchOnce() ? 1 : repetitions; }

// benchmark::Initialize with the arguments (argv's, and any a main adds),
// and in a run of single calls the least time of a measurement that sets
// none of its own in front (an explicit --benchmark_min_time still wins).
inline void initializeBench(std::vector<char*> arguments) {
    static char oneCall[] = "--benchmark_min_time=1e-9";
    if (benchOnce() && !arguments.empty()) arguments.insert(arguments.begin() + 1, oneCall);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
}
