// The import of the recognised amounts from the auditor's workbook, whole:
// the copy of the receipts database, the work tables made again from the
// dossier's paid quote shares, the workbook's rows read into them, the
// counts, and in one transaction the rows above their share left out, the
// matching and the update of the shares. The argument is the number of the
// dossier's paid quote shares, one receipt each, twenty to an activity:
// the workbook is the export of them, each row's recognised amount (column
// V) changed to a little less than its share. Beside it, raw SQLite
// inserts the rows the import leaves written (both work tables and the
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
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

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
        kl::Workbook book(QDir(program.folder()).filePath(exported));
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

// The rows the import leaves written: both work tables and the dossier's
// quote shares.
std::vector<WrittenTable> writtenRows(int shares) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const ImportFolder folder(shares);
    folder.prepare();
    const bool done = runImport();
    kl::setDialogs(nullptr);
    if (!done) return {};
    keepLeftDatabases({folder.program.receiptsDatabasePath()}, QStringLiteral("auditorImport-%1").arg(shares));
    const QByteArray ofTheDossier = benchActivitiesCondition(kFirstActivity);
    return readWrittenRows(folder.program.receiptsDatabasePath(),
                           {{"QQPPestrazione", {}}, {"QQPPimportazione", {}}, {"GiustifCorsi", ofTheDossier}});
}

void importRaw(benchmark::State& state) {
    runRawInserts(state, writtenRows(int(state.range(0))), "the import did not complete");
}

}  // namespace

BENCHMARK(importLayer)->Name("auditorImport/layer")->Apply(atLoadSizes);
BENCHMARK(importRaw)->Name("auditorImport/raw")->Apply(atLoadSizes);
