// The definitive current M-layout R/1 with its section 5-C reports and its
// copy, as its print window runs it, on the fixture dossier with its final
// report and as many more reported courses as the argument says (1 and 31:
// about 10 and 40 pages of the form, twice). The set-up runs it once on a
// recording device, which keeps its jobs and the points where the run
// shows a box (each box that tells a part done or asks for the copy); the
// timed rows give those jobs to a PDF file. "definitiveToPdf/oneWrite" is
// the whole print, its file written once at the end, as the device writes
// it. "definitiveToPdf/boxes" is what the user waits for between two boxes:
// the longest stretch of the print from its start or a box to the next box
// (by its pages, the first of the longest), with that box's own call on the
// device, the rest of the print run untimed; its pages are that stretch's.
// A page of that wait should cost about what a page of the whole print
// costs, a box adding nothing (goal: 1.5 times); instructions under
// callgrind repeat from run to run (--toggle-collect=*replay*).

#include "../BenchDialogs.h"
#include "../BenchOnce.h"
#include "BenchFormFolder.h"

#include "r1print/control/PrintWait.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/current/R1PrintRun.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintRun.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The jobs of a print and, for each write of its file during the run, the
// number of jobs ended before it.
class RecordedRun : public kl::RecordingPrintDevice {
public:
    bool writeSoFar() override {
        writes.push_back(endedJobs().size());
        return true;
    }
    std::vector<std::size_t> writes;
};

// The definitive print of the window with the copy (the boxes' default
// answer), recorded.
std::shared_ptr<RecordedRun> recordDefinitive(int corsi) {
    FormFolder folder(corsi);
    QDir().mkpath(folder.program.folder() + QStringLiteral("/resources/reports"));
    for (const QFileInfo& report : QDir(QStringLiteral(KL_REPORTS_DIR)).entryInfoList({QStringLiteral("*.xml")}))
        QFile::copy(report.filePath(),
                    folder.program.folder() + QStringLiteral("/resources/reports/") + report.fileName());
    ApriDbVX7310();
    g_PathMdb = g_dbKL5500->name();
    g_VociSpesaValide = QStringLiteral("abcde");
    g_TipoStampa = QStringLiteral("Definitiva");
    QuietDialogs quiet;
    kl::Dialogs* previous = kl::setDialogs(&quiet);
    kl::ManualClock clock;
    kl::ScopedClock clockScope(clock);
    auto device = std::make_shared<RecordedRun>();
    {
        kl::ScopedPrinter scope(device);
        NoProgress progress;
        R1PageState stato;
        stato.avanzamento = &progress;
        stato.DicituraStampa = QStringLiteral("ORIGINALE");
        kl::ReportControl report;
        SoloPuntatore puntatore;
        kl::PrintRun run;
        EseguiStampaR1({.stato = stato,
                        .report = report,
                        .puntatore = puntatore,
                        .mostraTipoStampa = [] {},
                        .moduloVuoto = [] {},
                        .preparaModello = [&stato] { CaricaDatiIntestazioneR1(stato); },
                        .modello = [&stato] { StampaModelloR1(stato); },
                        .sez5C = {}});
    }
    kl::setDialogs(previous);
    g_dbVX7310.reset();
    g_TipoStampa.clear();
    g_PathMdb.clear();
    g_VociSpesaValide.clear();
    return device;
}

const RecordedRun& recorded(int corsi) {
    static std::map<int, std::shared_ptr<RecordedRun>> runs;
    auto& run = runs[corsi];
    if (!run) run = recordDefinitive(corsi);
    return *run;
}

// The jobs [from, to) of the run into the device; a box at `to` when asked.
void print(kl::PdfPrintDevice& device, const RecordedRun& run, std::size_t from, std::size_t to, bool box) {
    const auto& jobs = run.endedJobs();
    for (std::size_t i = from; i < to; ++i) device.printJob(jobs[i]);
    if (box) device.writeSoFar();
}

// The timed part of the whole print: its jobs into the file, written once
// at the end.
[[gnu::noinline]] int replay(const RecordedRun& run, const QString& path) {
    kl::PdfPrintDevice device(path);
    print(device, run, 0, run.endedJobs().size(), false);
    device.finish();
    return device.pageCount();
}

// The timed part of a wait between two boxes: the jobs of the stretch,
// then the box that ends it.
[[gnu::noinline]] void replayStretch(kl::PdfPrintDevice& device, const RecordedRun& run, std::size_t from,
                                     std::size_t to) {
    print(device, run, from, to, true);
}

// The pages of the jobs [from, to) of the run.
int pagesOf(const RecordedRun& run, std::size_t from, std::size_t to) {
    int pages = 0;
    for (std::size_t i = from; i < to; ++i) pages += int(run.endedJobs()[i].pages.size());
    return pages;
}

// The longest stretch of the run from its start or a box to the next box,
// by its pages: the jobs [from, to), the box at `to`.
struct Stretch {
    std::size_t from = 0;
    std::size_t to = 0;
};

Stretch longestBetweenBoxes(const RecordedRun& run) {
    Stretch longest;
    int most = -1;
    std::size_t from = 0;
    for (const std::size_t to : run.writes) {
        if (const int pages = pagesOf(run, from, to); pages > most) {
            most = pages;
            longest = {from, to};
        }
        from = to;
    }
    return longest;
}

void oneWrite(benchmark::State& state) {
    const RecordedRun& run = recorded(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("definitiva.pdf"));
    int pages = 0;
    for (auto _ : state) pages = replay(run, path);
    state.counters["pages"] = pages;
}

void boxes(benchmark::State& state) {
    const RecordedRun& run = recorded(int(state.range(0)));
    if (run.writes.empty()) {
        state.SkipWithError("the definitive print showed no box");
        return;
    }
    const Stretch wait = longestBetweenBoxes(run);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("definitiva.pdf"));
    for (auto _ : state) {
        state.PauseTiming();
        {
            kl::PdfPrintDevice device(path);
            print(device, run, 0, wait.from, false);
            state.ResumeTiming();
            replayStretch(device, run, wait.from, wait.to);
            state.PauseTiming();
            print(device, run, wait.to, run.endedJobs().size(), false);
            device.finish();
        }
        state.ResumeTiming();
    }
    state.counters["pages"] = pagesOf(run, wait.from, wait.to);
    state.counters["boxes"] = double(run.writes.size());
}

void atBothSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)
        ->Arg(31)
        ->Repetitions(benchRepetitions(3))
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

BENCHMARK(boxes)->Name("definitiveToPdf/boxes")->Apply(atBothSizes);
BENCHMARK(oneWrite)->Name("definitiveToPdf/oneWrite")->Apply(atBothSizes);
