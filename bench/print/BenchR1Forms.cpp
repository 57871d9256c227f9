// The six R/1 forms (current, older and second-revision layouts, M and P)
// printed whole into a PDF file, draft, on the fixture dossier with its
// final report and as many more reported courses as the argument says: 1
// and 31 give about 10 and 40 pages (a course adds its section-1 page). The
// program folder and the PDF file are on the disk of the temporary folder,
// so that the time that passed counts what a print waits for the disk;
// the report gives it per page beside the processor time. The time per page
// must not grow with the pages. The pauses between sections run on a clock
// that does not wait, every box is answered with its default button.

#include "../BenchDialogs.h"
#include "../BenchOnce.h"
#include "BenchFormFolder.h"

#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1Progress.h"
#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/ModelloRendiconti.h"
#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ModelloRendicontiP.h"
#include "r1print/oldp/StatoRendicontiP.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"
#include "r1print/p/R1PrintDriverP.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/ModelloR1II.h"
#include "r1print/rev2/StatoRendicontiII.h"
#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/ModelloR1IIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/Clock.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/Dialogs.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/FixtureWorkingContext.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A draft of the form's state with its print data loaded, then the form's
// whole run.
template <class Stato>
void draft(Stato& stato, NoProgress& progress) {
    stato.DicituraStampa = QStringLiteral("BOZZA");
    stato.StampaBozza = true;
    stato.avanzamento = &progress;
}

struct Form {
    const char* name;
    std::function<void(NoProgress&)> run;
};

const Form kForms[] = {
    {"currentM",
     [](NoProgress& progress) {
         R1PageState stato;
         draft(stato, progress);
         CaricaDatiIntestazioneR1(stato);
         StampaModelloR1(stato);
     }},
    {"currentP",
     [](NoProgress& progress) {
         StatoStampaR1P stato;
         draft(stato, progress);
         CaricaDatiIntestazioneR1(stato, OpzioniDatiIntestazioneP());
         StampaModelloR1(stato);
     }},
    {"olderM",
     [](NoProgress& progress) {
         StatoRendiconti stato;
         draft(stato, progress);
         CaricaDatiRendiconto(stato);
         StampaModelloR1(stato);
     }},
    {"olderP",
     [](NoProgress& progress) {
         StatoRendicontiP stato;
         CaricaDatiStampa(stato);
         draft(stato, progress);
         StampaModelloR1(stato);
     }},
    {"secondRevisionM",
     [](NoProgress& progress) {
         StatoRendicontiII stato;
         draft(stato, progress);
         CaricaDatiIntestazione(stato);
         StampaModelloR1(stato);
     }},
    {"secondRevisionP",
     [](NoProgress& progress) {
         StatoStampaIIP stato;
         draft(stato, progress);
         CaricaDatiStampa(stato);
         StampaModelloR1(stato);
     }},
};

void formToPdf(benchmark::State& state, const Form& form) {
    FormFolder folder(int(state.range(0)));
    QuietDialogs quiet;
    kl::Dialogs* previous = kl::setDialogs(&quiet);
    kl::ManualClock clock;
    kl::ScopedClock clockScope(clock);
    NoProgress progress;
    int pages = 0;
    for (auto _ : state) {
        auto device = std::make_shared<kl::PdfPrintDevice>(folder.dir.filePath(QStringLiteral("modello.pdf")));
        kl::ScopedPrinter scope(device);
        form.run(progress);
        device->finish();
        pages = device->pageCount();
    }
    kl::setDialogs(previous);
    state.counters["pages"] = pages;
}

// Each form at both sizes, repeated, its median reported.
const bool kRegistered = [] {
    for (const Form& form : kForms)
        benchmark::RegisterBenchmark((std::string("formToPdf/") + form.name).c_str(),
                                     [&form](benchmark::State& state) { formToPdf(state, form); })
            ->Arg(1)
            ->Arg(31)
            ->Repetitions(benchRepetitions(3))
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace
