// A report of quote shares grouped by activity, printed to a PDF file at 10
// and 30 pages: the time per page must stay the same (a report stays linear
// in its pages).

#include "platform/db/Database.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/report/OpenDataFiles.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK(reportToPdf)->Name("reportToPdf")->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();
