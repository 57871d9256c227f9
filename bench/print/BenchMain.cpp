// The prints' benchmarks, each reported per printed page.

#include "PageReporter.h"

#include "../BenchOnce.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initializeBench({argv, argv + argc});
    PageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    for (const std::string& f : reporter.failed()) std::fprintf(stderr, "bench: failed: %s\n", f.c_str());
    return reporter.failed().empty() ? 0 : 1;
}
