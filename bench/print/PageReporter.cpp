#include "PageReporter.h"

#include <cstdio>
#include <cstdlib>

void PageReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if ((!median && run.run_type != Run::RT_Iteration) || run.iterations == 0) continue;
        const auto pages = run.counters.find("pages");
        if (run.error_occurred || pages == run.counters.end() || pages->second.value <= 0) {
            if (run.run_type == Run::RT_Iteration)
                failed_.push_back(run.benchmark_name() + ": " +
                                  (run.error_occurred ? run.error_message : std::string("no page printed")));
            continue;
        }
        Size& size = sizes_[run.run_name.function_name][std::atoi(run.run_name.args.c_str())];
        if (!median && size.fromMedian) continue;
        size.fromMedian = median;
        size.pages = pages->second.value;
        size.msPerPage = run.real_accumulated_time * 1000.0 / double(run.iterations) / size.pages;
        size.cpuMsPerPage = run.cpu_accumulated_time * 1000.0 / double(run.iterations) / size.pages;
    }
}

void PageReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %6s %6s %12s %12s %6s\n", "print", "size", "pages", "ms per page", "cpu per page", "goal");
    for (const auto& [name, sizes] : sizes_) {
        for (const auto& [asked, size] : sizes)
            std::printf("%-28s %6d %6.0f %12.2f %12.2f %6.1f\n", name.c_str(), asked, size.pages, size.msPerPage,
                        size.cpuMsPerPage, kGoalMsPerPage);
        if (sizes.size() >= 2)
            std::printf("%-28s growth per page, largest over smallest: %.2f (linear: about 1)\n", name.c_str(),
                        sizes.rbegin()->second.msPerPage / sizes.begin()->second.msPerPage);
    }
    // A page of the longest wait between two boxes beside a page of the
    // whole print written once.
    for (const auto& [name, sizes] : sizes_) {
        const std::string suffix = "/boxes";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const auto once = sizes_.find(name.substr(0, name.size() - suffix.size()) + "/oneWrite");
        if (once == sizes_.end()) continue;
        for (const auto& [asked, size] : sizes) {
            const auto other = once->second.find(asked);
            if (other == once->second.end()) continue;
            std::printf("%-28s %6d a page between boxes over one of the whole print: %.2f, cpu %.2f (goal %.1f)\n",
                        name.c_str(), asked, size.msPerPage / other->second.msPerPage,
                        size.cpuMsPerPage / other->second.cpuMsPerPage, kGoalWrittenAtBoxes);
        }
    }
}
