// The definitive current M-layout R/1 with its section 5-C reports and its
// copy, as its print window runs it, on the fixture dossier with its final
// report and as many more reported courses as the argument says (1 and 31:
// about 10 and 40 pages of the form, twice). The set-up runs it once on a
// recording device, which keeps its jobs and the points where the run's
// file is written (each box that tells a part done or asks for the copy);
// the timed rows give those jobs to a PDF file: "definitiveToPdf/boxes"
// written at each of those points as the print writes it,
// "definitiveToPdf/oneWrite" written once at the end. The file written at
// its boxes should cost little more than one write of the same pages
// (goal: 1.5 times); instructions under callgrind repeat from run to run
// (--toggle-collect=*replay*).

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

// The timed part: the jobs into the file, written at `writes`.
[[gnu::noinline]] int replay(const RecordedRun& run, const std::vector<std::size_t>& writes, const QString& path) {
    auto device = std::make_shared<kl::PdfPrintDevice>(path);
    std::size_t nextWrite = 0;
    const auto& jobs = run.endedJobs();
    for (std::size_t i = 0; i <= jobs.size(); ++i) {
        for (; nextWrite < writes.size() && writes[nextWrite] == i; ++nextWrite) device->writeSoFar();
        if (i < jobs.size()) device->printJob(jobs[i]);
    }
    device->finish();
    return device->pageCount();
}

void definitive(benchmark::State& state, bool atEachBox) {
    const RecordedRun& run = recorded(int(state.range(0)));
    if (run.writes.empty()) {
        state.SkipWithError("the definitive print wrote its file at no box");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("definitiva.pdf"));
    int pages = 0;
    for (auto _ : state) pages = replay(run, atEachBox ? run.writes : std::vector<std::size_t>{}, path);
    state.counters["pages"] = pages;
    state.counters["writes"] = double(atEachBox ? run.writes.size() + 1 : 1);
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

BENCHMARK_CAPTURE(definitive, boxes, true)->Name("definitiveToPdf/boxes")->Apply(atBothSizes);
BENCHMARK_CAPTURE(definitive, oneWrite, false)->Name("definitiveToPdf/oneWrite")->Apply(atBothSizes);
