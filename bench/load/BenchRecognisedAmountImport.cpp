// The import of the recognised amounts from the auditor's workbook, whole:
// the copy of the receipts database, the work tables made again from the
// dossier's paid quote shares, the workbook's rows read into them, the
// counts, and in one transaction the rows above their share left out, the
// matching and the update of the shares. The argument is the number of the
// dossier's paid quote shares, one receipt each, twenty to an activity:
// the workbook is the export of them, each row's recognised amount (column
// V) changed to a little less than its share. Beside it, raw SQLite
// reads the same workbook (its sheet's cells by a plain scan of the XML)
// and inserts the rows the import leaves written (both work tables and the
// shares it updated, with the values it leaves in them, read from a run in
// the set-up) in one transaction.

#include "../BenchDialogs.h"
#include "BenchActivities.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/exchange/QuoteShareWorkbookExport.h"
#include "maintenance/exchange/RecognisedAmountImport.h"
#include "platform/db/Database.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookIndex.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace recognised_amount_import {

constexpr int kSharesPerActivity = 20;
constexpr int kFirstActivity = 7001;

int activities(int shares) { return (shares + kSharesPerActivity - 1) / kSharesPerActivity; }

// A program folder with the dossier's activities and paid receipts, their
// shares exported to the workbook and the recognised amounts typed in; the
// receipts database kept aside and put back before each run.
struct ImportFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString keptReceipts;
    QString workbook;
    explicit ImportFolder(int shares) {
        kl::test::FixtureDossier dossier;
        addBenchActivities(dossier, kFirstActivity, activities(shares));
        for (int i = 0; i < shares; ++i) {
            kl::test::FixtureDossier::Receipt receipt;
            receipt.progr = QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0'));
            receipt.numFattura = QStringLiteral("F%1").arg(i);
            receipt.descrizione = QStringLiteral("Docenza %1").arg(i);
            receipt.data = QDate(2009, 3, 15);
            receipt.dataQuietanza = QDate(2009, 4, 20);
            receipt.riferimento = QStringLiteral("Fornitore");
            receipt.imponibileEuro = 1000;
            dossier.addReceipt(receipt);
            dossier.addQuoteShare(receipt.progr, kl::test::fixture::kAnnualitaNormale,
                                  kFirstActivity + i / kSharesPerActivity, QStringLiteral("b"), 1, 100 + i % 50, 0);
        }
        program.upgradedStructure().build(dossier);
        QFile::copy(QStringLiteral(KL_AUDITOR_TEMPLATE), QDir(program.folder()).filePath("RiservatoAiRevisori.xls"));
        QFile::setPermissions(QDir(program.folder()).filePath("RiservatoAiRevisori.xls"),
                              QFile::ReadOwner | QFile::WriteOwner);
        prepare();
        const QString exported = EsportaQuoteParteXLS();
        workbook = QDir(program.folder()).filePath(exported);
        kl::Workbook book(workbook);
        for (int row = 2; !book.value(QStringLiteral("A%1").arg(row)).isEmpty(); ++row)
            book.setValue(QStringLiteral("V%1").arg(row), book.value(QStringLiteral("P%1").arg(row)).numberValue() - 1);
        book.save();
        keptReceipts = dir.filePath(QStringLiteral("kept-receipts.mdb"));
        QFile::copy(program.receiptsDatabasePath(), keptReceipts);
    }
    void prepare() const {
        ChiudiDbVX7310();
        if (!keptReceipts.isEmpty()) {
            QFile::remove(program.receiptsDatabasePath());
            QFile::copy(keptReceipts, program.receiptsDatabasePath());
        }
        kl::setProgramFolder(program.folder());
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        g_NumPratica = kl::test::fixture::kNumPratica;
        g_RendicontoTrasmesso = false;
    }
};

// The timed part, out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect=*runImport*).
[[gnu::noinline]] bool runImport() { return ImportaRiconosciutoDaXLS().isEmpty(); }

void importLayer(benchmark::State& state) {
    const int shares = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const ImportFolder folder(shares);
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        state.ResumeTiming();
        if (!runImport()) state.SkipWithError("the import did not complete");
    }
    kl::setDialogs(nullptr);
}

// The rows the import leaves written (both work tables and the dossier's
// quote shares), and the workbook it read, kept from a run in the set-up.
struct ImportRows {
    std::vector<WrittenTable> tables;
    QTemporaryDir dir;
    QString workbook;
};
void readImportRows(int shares, ImportRows& rows) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const ImportFolder folder(shares);
    folder.prepare();
    const bool done = runImport();
    kl::setDialogs(nullptr);
    if (!done) return;
    keepLeftDatabases({folder.program.receiptsDatabasePath()}, QStringLiteral("auditorImport-%1").arg(shares));
    const QByteArray ofTheDossier = benchActivitiesCondition(kFirstActivity);
    rows.tables = readWrittenRows(folder.program.receiptsDatabasePath(),
                                  {{"QQPPestrazione", {}}, {"QQPPimportazione", {}}, {"GiustifCorsi", ofTheDossier}});
    rows.workbook = rows.dir.filePath(QStringLiteral("workbook.xls"));
    QFile::copy(folder.workbook, rows.workbook);
}

// The workbook's active sheet read by a plain scan of its XML: each cell's
// value (a shared text looked up), row by row.
std::vector<std::vector<QString>> readSheet(const QString& path) {
    const kl::sheet::XlsxPackage package(path);
    const kl::sheet::WorkbookIndex index = kl::sheet::indexWorkbook(package);
    const QStringList shared = index.sharedStringsPart.isEmpty()
                                   ? QStringList()
                                   : kl::sheet::readSharedStrings(package.read(index.sharedStringsPart), path);
    const QString sheet = QString::fromUtf8(package.read(index.sheetPart));
    QXmlStreamReader xml(sheet);
    std::vector<std::vector<QString>> cells;
    bool sharedText = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"row") {
            cells.emplace_back();
        } else if (xml.name() == u"c" && !cells.empty()) {
            sharedText = xml.attributes().value(QStringLiteral("t")) == u"s";
        } else if (xml.name() == u"v" && !cells.empty()) {
            const QString value = xml.readElementText();
            cells.back().push_back(sharedText ? shared.value(value.toInt()) : value);
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "bench: the workbook %s is unreadable: %s\n", qPrintable(path),
                     qPrintable(xml.errorString()));
        std::exit(EXIT_FAILURE);
    }
    return cells;
}

// The timed part of the raw side (--toggle-collect=*rawSteps*).
[[gnu::noinline]] void rawSteps(sqlite3* db, const std::vector<WrittenTable>& tables, const QString& workbook) {
    const std::vector<std::vector<QString>> cells = readSheet(workbook);
    benchmark::DoNotOptimize(cells.data());
    insertAll(db, tables);
}

// The same workbook read, then the rows the import leaves inserted in one
// transaction.
void importRaw(benchmark::State& state) {
    ImportRows rows;
    readImportRows(int(state.range(0)), rows);
    if (rows.tables.empty()) {
        state.SkipWithError("the import did not complete");
        return;
    }
    timeRawSteps(state, rows.tables,
                 [&](sqlite3* db, const std::vector<WrittenTable>& t) { rawSteps(db, t, rows.workbook); });
}

BENCHMARK(importLayer)->Name("auditorImport/layer")->Apply(atLoadSizes);
BENCHMARK(importRaw)->Name("auditorImport/raw")->Apply(atLoadSizes);

}  // namespace recognised_amount_import
}  // namespace
