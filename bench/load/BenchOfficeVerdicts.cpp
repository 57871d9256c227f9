// The application of the offices' verdicts file ("Aggiorna
// NON-ammissibili", ApplicaGiustificativiControllati): the file read, each
// line's receipt found among the operator's and its verdict, note and
// check mark written, in one transaction, then the dossier's final report
// marked. The argument is the number of lines, one per receipt of the
// operator; "officeVerdictsByProgr" finds each line by its progressive (the
// line agreeing with its receipt in every column), "officeVerdictsByType"
// by the rule of its type (invoices: number, date and tax code; no
// progressive). Beside each, raw SQLite updates the same rows (verdict,
// note and check mark by the receipt's key, one bound UPDATE, in one
// transaction) of a table made as the program's holding the same receipts.

#include "../BenchDialogs.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/review/OfficeVerdicts.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace office_verdicts {

namespace fixture = kl::test::fixture;

QString progr(int i) { return QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0')); }
QString invoice(int i) { return QStringLiteral("F%1/2009").arg(i); }
QString supplier(int i) { return QStringLiteral("FRNTRA70A%1Z").arg(i % 97, 6, 10, QLatin1Char('0')); }
QDate dateOf(int i) { return QDate(2009, 3, 1).addDays(i % 28); }
QString verdict(int i) { return i % 2 ? QStringLiteral("S") : QStringLiteral("X"); }
QString note(int i) { return QStringLiteral("Nota %1").arg(i); }

// A line of the reply: fields 1 to 7, four unread fields, the verdict and
// the note.
QString line(int i, bool byProgr) {
    const QStringList fields{byProgr ? progr(i) : QString(),
                             QStringLiteral("1"),
                             invoice(i),
                             QStringLiteral("Docenza %1").arg(i),
                             dateOf(i).toString(QStringLiteral("dd/MM/yyyy")),
                             QStringLiteral("Fornitore"),
                             supplier(i),
                             "x",
                             "x",
                             "x",
                             "x",
                             verdict(i),
                             note(i)};
    return QLatin1Char('#') + fields.join(QStringLiteral("#,#")) + QLatin1Char('#');
}

// A program folder whose operator has a receipt per line, half of them
// judged admissible before, with the reply file; the receipts database kept
// aside and put back before each run.
struct VerdictsFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString keptReceipts;
    VerdictsFolder(int lines, bool byProgr) {
        kl::test::FixtureDossier dossier;
        dossier.addFinalReport();
        for (int i = 0; i < lines; ++i) {
            kl::test::FixtureDossier::Receipt receipt;
            receipt.progr = progr(i);
            receipt.numFattura = invoice(i);
            receipt.descrizione = QStringLiteral("Docenza %1").arg(i);
            receipt.data = dateOf(i);
            receipt.riferimento = QStringLiteral("Fornitore");
            receipt.riferimentoCodFisc = supplier(i);
            receipt.imponibileEuro = 1000;
            kl::test::FixtureRow& row = dossier.addReceipt(receipt);
            if (i % 2) row.set("Ammissibile", "S");
        }
        program.upgradedStructure().build(dossier);
        QStringList text;
        for (int i = 0; i < lines; ++i) text << line(i, byProgr);
        kl::textfile::writeAll(QDir(program.folder()).filePath(QStringLiteral("GiustificativiControllati.tx1")),
                               text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        keptReceipts = dir.filePath(QStringLiteral("kept-receipts.mdb"));
        QFile::copy(program.receiptsDatabasePath(), keptReceipts);
    }
    // The kept receipts put back and held as the command holds them.
    void prepare() const {
        ChiudiDbVX7310();
        ChiudiConnessioneVX7310();
        g_dbKL5500.reset();
        QFile::remove(program.receiptsDatabasePath());
        QFile::copy(keptReceipts, program.receiptsDatabasePath());
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        g_GrupOpe = fixture::kGrupOpe;
        g_Operatore = fixture::kOperatore;
        g_NumPratica = fixture::kNumPratica;
        ApriDbVX7310();
    }
    void close() const {
        ChiudiDbVX7310();
        g_dbKL5500.reset();
    }
};

// The timed part, out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect=*runVerdicts*).
[[gnu::noinline]] bool runVerdicts() {
    return ApplicaGiustificativiControllati(QStringLiteral("GiustificativiControllati.tx1"),
                                            QStringLiteral("ElencoGiustif")) >= 0;
}

void verdictsLayer(benchmark::State& state, bool byProgr) {
    const int lines = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const VerdictsFolder folder(lines, byProgr);
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        state.ResumeTiming();
        if (!runVerdicts()) state.SkipWithError("the verdicts were not applied");
    }
    folder.close();
    kl::setDialogs(nullptr);
}

// The timed part of the raw side (--toggle-collect=*updateRaw*): each
// line's receipt updated by its key.
[[gnu::noinline]] void updateRaw(sqlite3* db, int lines) {
    rawExec(db, "BEGIN");
    sqlite3_stmt* st =
        rawPrepare(db,
                   "UPDATE ElencoGiustif SET Ammissibile = ?, AmmissibileNote = ?, Verificato = 'S' "
                   "WHERE GrupOpe = ? AND Operatore = ? AND ProgrGiustificativo = ? AND AnnualitaCif = ?");
    const QByteArray grupOpe = fixture::kGrupOpe.toUtf8();
    const QByteArray annualita = fixture::kAnnualitaNormale.toUtf8();
    for (int i = 0; i < lines; ++i) {
        const QByteArray v = verdict(i).toUtf8(), n = note(i).toUtf8(), p = progr(i).toUtf8();
        sqlite3_bind_text(st, 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, grupOpe.constData(), int(grupOpe.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 4, int(fixture::kOperatore));
        sqlite3_bind_text(st, 5, p.constData(), int(p.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, annualita.constData(), int(annualita.size()), SQLITE_STATIC);
        rawStep(db, st);
        if (sqlite3_changes(db) != 1) {
            std::fprintf(stderr, "bench: the raw update of receipt %s changed no row\n", p.constData());
            std::exit(EXIT_FAILURE);
        }
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    rawExec(db, "COMMIT");
}

void verdictsRaw(benchmark::State& state, bool byProgr) {
    const int lines = int(state.range(0));
    std::vector<WrittenTable> receipts;
    {
        const VerdictsFolder folder(lines, byProgr);
        receipts.push_back(readWrittenTable(folder.keptReceipts, "ElencoGiustif"));
    }
    timeRawSteps(
        state, {}, [lines](sqlite3* db, const std::vector<WrittenTable>&) { updateRaw(db, lines); }, receipts);
    state.counters["rows"] = lines;
}

BENCHMARK_CAPTURE(verdictsLayer, progr, true)->Name("officeVerdictsByProgr/layer")->Apply(atLoadSizes);
BENCHMARK_CAPTURE(verdictsRaw, progr, true)->Name("officeVerdictsByProgr/raw")->Apply(atLoadSizes);
BENCHMARK_CAPTURE(verdictsLayer, type, false)->Name("officeVerdictsByType/layer")->Apply(atLoadSizes);
BENCHMARK_CAPTURE(verdictsRaw, type, false)->Name("officeVerdictsByType/raw")->Apply(atLoadSizes);

}  // namespace office_verdicts
}  // namespace
