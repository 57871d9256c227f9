// A report of quote shares grouped by activity, printed to a PDF file at 10
// and 30 pages: the time per page is printed for both, and must stay the
// same (a report stays linear in its pages).

#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/report/OpenDataFiles.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

const char* const kDefinition = R"(<?xml version="1.0" encoding="UTF-8"?>
<report orientation="portrait" font="Arial" size="10">
  <data source="QryQuote" alias="QryRiepilogo"/>
  <sort column="Voce"/>
  <parameter name="TipoStampa" default="Definitiva"/>
  <pageHeader>
    <row>
      <text x="0" bold="true" size="12">Quote parte</text>
      <param name="TipoStampa" x="9000" width="1500" align="right"/>
    </row>
    <rule/>
  </pageHeader>
  <group column="IdAttivita">
    <header>
      <row><text x="0" bold="true">Attività </text><field column="IdAttivita" x="1200" bold="true"/></row>
    </header>
    <footer>
      <row>
        <text x="300">Totale attività</text>
        <sum column="Importo" x="6000" width="2000" align="right" format="###,###,##0.00"/>
      </row>
    </footer>
  </group>
  <detail>
    <row>
      <field column="Voce" x="300"/>
      <field column="Descrizione" x="1200"/>
      <field column="Importo" x="6000" width="2000" align="right" format="###,###,##0.00"/>
    </row>
  </detail>
  <reportFooter>
    <rule x1="6000" x2="8000"/>
    <row>
      <text x="0">Totale generale</text>
      <sum column="Importo" x="6000" width="2000" align="right" format="###,###,##0.00"/>
      <count x="9000" width="1500" align="right"/>
    </row>
  </reportFooter>
  <pageFooter>
    <row><page x="10500" align="right">Pagina </page></row>
  </pageFooter>
</report>
)";

// Rows that fill about one A4 page, groups of ten.
constexpr int kRowsPerPage = 50;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

std::shared_ptr<kl::Database> quoteDatabase(int pages) {
    const QString path = folder().filePath(QStringLiteral("Quote%1.mdb").arg(pages));
    QFile::remove(path);
    auto db = kl::Database::create(path);
    db->execute(QStringLiteral(
                    "CREATE TABLE Quote (IdAttivita LONG, Voce TEXT(1), Descrizione TEXT(50), Importo DOUBLE)"),
                kl::FailOnError);
    db->createQueryDef(QStringLiteral("QryQuote"), QStringLiteral("SELECT * FROM Quote"));
    db->beginTrans();
    auto rs = db->openRecordset(QStringLiteral("Quote"), kl::RecordsetType::Table);
    for (int i = 0; i < pages * kRowsPerPage; ++i) {
        rs->addNew();
        rs->setField(0, kl::Variant(i / 10 + 1));
        rs->setField(1, kl::Variant(QString(QChar(u'A' + i % 26))));
        rs->setField(2, kl::Variant(QStringLiteral("Spesa per la voce numero %1 del corso").arg(i)));
        rs->setField(3, kl::Variant(double(i % 977) * 1.25));
        rs->update();
    }
    db->commitTrans();
    return db;
}

std::map<int, double> msPerPage;

void reportToPdf(benchmark::State& state) {
    const int pages = int(state.range(0));
    QDir(folder().path()).mkpath(QStringLiteral("resources/reports"));
    const QString definition = folder().filePath(QStringLiteral("resources/reports/QuoteParte.xml"));
    QFile file(definition);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(kDefinition);
    file.close();
    auto db = quoteDatabase(pages);
    const auto previous = kl::report::setOpenDatabases([db] { return std::vector<std::shared_ptr<kl::Database>>{db}; });
    int printedPages = 0;
    for (auto _ : state) {
        auto device = std::make_shared<kl::PdfPrintDevice>(folder().filePath(QStringLiteral("report.pdf")));
        kl::ScopedPrinter scope(device);
        kl::ReportControl control;
        control.setReportFileName(definition);
        control.setDataFiles(0, db->name());
        control.setDestination(1);
        control.setAction(1);
        device->finish();
        printedPages = device->pageCount();
    }
    kl::report::setOpenDatabases(previous);
    state.counters["pages"] = printedPages;
}

class PerPageReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((!median && run.run_type != Run::RT_Iteration) || run.iterations == 0) continue;
            const auto pages = run.counters.find("pages");
            if (pages == run.counters.end() || pages->second.value <= 0) continue;
            const int key = std::atoi(run.run_name.args.c_str());
            if (!median && medians_.count(key)) continue;
            if (median) medians_[key] = true;
            msPerPage[key] = run.real_accumulated_time * 1000.0 / double(run.iterations) / pages->second.value;
            pagesOf_[key] = pages->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [asked, ms] : msPerPage) {
            std::printf("report %2d pages (%3.0f printed): %7.2f ms per page\n", asked, pagesOf_[asked], ms);
        }
        if (msPerPage.size() == 2) {
            std::printf("per-page time, large over small: %.2f (linear: about 1)\n",
                        msPerPage.rbegin()->second / msPerPage.begin()->second);
        }
    }

private:
    std::map<int, bool> medians_;
    std::map<int, double> pagesOf_;
};

}  // namespace

BENCHMARK(reportToPdf)->Name("reportToPdf")->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    PerPageReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
