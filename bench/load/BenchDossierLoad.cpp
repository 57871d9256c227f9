// The approved-expense steps of loading a downloaded dossier, as the load
// driver runs them on kl_spese.txt in its one transaction: the work table
// TempSpeseNew loaded (CaricaTempSpeseNew), the approved expenses loaded
// (AggSpese), then the comparison of the dossier's approved expenses with
// the work table (EsisteSpesaNonPiuPrevista). Beside it, raw SQLite inserts
// the rows the load writes (one per line into each of the two tables, read
// from a run of the load in the set-up) in one transaction into tables
// made as the program's, then lists the dossier's approved expenses that
// the work table no longer has, in one statement. The argument is the
// number of lines; the report gives the time per line at each size and the
// ratio to the raw side.

#include "../BenchDialogs.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/ApprovedExpenseReload.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "services/ApprovedExpenseLoader.h"
#include "services/LoaderWindow.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace dossier_load {

// Lines per activity: four groups of five items at stage 18.
constexpr int kLinesPerActivity = 20;
constexpr int kFirstActivity = 5001;

struct Line {
    int id, gruppo, spesa;
    QString text;
};

std::vector<Line> linesOf(int count) {
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i) {
        const int id = kFirstActivity + i / kLinesPerActivity;
        const int gruppo = 1 + (i % kLinesPerActivity) / 5;
        const int spesa = 1 + i % 5;
        const QStringList fields{QString::number(id),
                                 QString::number(gruppo),
                                 QString::number(spesa),
                                 "18",
                                 QString::number(id),
                                 QString::number(100 + i % 50),
                                 "0",
                                 QString::number(1000 + i % 700),
                                 "10",
                                 "E"};
        QStringList closed;
        for (const QString& f : fields) closed << "#" + f + "#";
        lines.push_back({id, gruppo, spesa, closed.join(',')});
    }
    return lines;
}

// A program folder with the dossier's activities for `count` lines, its
// database kept aside and put back before each load.
struct LoadFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString kept;
    QString spese;
    explicit LoadFolder(int count) {
        kl::test::FixtureDossier dossier;
        for (int a = 0; a < (count + kLinesPerActivity - 1) / kLinesPerActivity; ++a) {
            kl::test::FixtureDossier::Activity activity;
            activity.idAttivita = kFirstActivity + a;
            activity.denCorso = QStringLiteral("Corso %1").arg(a);
            activity.progrAttivita = 10 + a;
            dossier.addActivity(activity);
        }
        program.upgradedStructure().build(dossier);
        kept = dir.filePath(QStringLiteral("kept.mdb"));
        QFile::copy(program.localDatabasePath(), kept);
        QStringList text;
        for (const Line& l : linesOf(count)) text << l.text;
        spese = text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    void prepare() const {
        g_dbKL5500.reset();
        QFile::remove(program.localDatabasePath());
        QFile::copy(kept, program.localDatabasePath());
        QFile f(QDir(program.folder()).filePath(QStringLiteral("kl_spese.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(spese.toLatin1());
        f.close();
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
    }
};

// The timed part: the load's steps in its transaction, then the
// comparison. Out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect=*runLoad*).
[[gnu::noinline]] const char* runLoad(FinestraCaricamentoMuta& window) {
    {
        kl::Transaction transaction(*g_dbKL5500);
        if (!CaricaTempSpeseNew()) return "CaricaTempSpeseNew failed";
        if (!AggSpese(window, kl::inProgramFolder(QStringLiteral("kl_spese.txt")),
                      QStringLiteral("Corsi_Spese_Approvate")))
            return "AggSpese failed";
        transaction.commit();
    }
    // Only the fixture's own approved items are missing from the file.
    if (EsisteSpesaNonPiuPrevista(kl::test::fixture::kNumPratica).count(QStringLiteral("\r\n")) > 10)
        return "the comparison lists the loaded expenses";
    return nullptr;
}

void loadLayer(benchmark::State& state) {
    const int count = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const LoadFolder folder(count);
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        FinestraCaricamentoMuta window;
        state.ResumeTiming();
        if (const char* error = runLoad(window)) state.SkipWithError(error);
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The rows the load writes (every row of the work table, the approved
// expenses of the dossier's activities) and, first, the rows the
// comparison reads that the load finds there (the courses and the
// fixture's own approved expenses), read from a run of the load in the
// set-up.
struct LoadRows {
    std::vector<WrittenTable> present;
    std::vector<WrittenTable> written;
};
LoadRows loadRows(int count) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const LoadFolder folder(count);
    folder.prepare();
    FinestraCaricamentoMuta window;
    const bool done = runLoad(window) == nullptr;
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
    if (!done) return {};
    const QString path = folder.program.localDatabasePath();
    const QByteArray ofTheBench = "IdAttivita >= " + QByteArray::number(kFirstActivity);
    const QByteArray ofTheFixture = "IdAttivita < " + QByteArray::number(kFirstActivity);
    return {readWrittenRows(folder.kept, {{"Corsi", {}}, {"Corsi_Spese_Approvate", ofTheFixture}}),
            readWrittenRows(path, {{"TempSpeseNew", {}}, {"Corsi_Spese_Approvate", ofTheBench}})};
}

// The comparison of the dossier's approved expenses with the work table,
// as one statement (the work table, which has no index, joined through
// the index SQLite makes for the statement): each approved expense of the dossier's activities that
// the work table no longer has is listed, the list written to its file.
void compareRaw(sqlite3* db, const QString& listFile) {
    sqlite3_stmt* st = rawPrepare(db,
                                  "SELECT a.IdAttivita, a.Cod_Gruppo, a.Cod_Spesa FROM Corsi_Spese_Approvate a "
                                  "INNER JOIN Corsi c ON a.IdAttivita = c.IdAttivita LEFT JOIN TempSpeseNew t ON "
                                  "t.IdAttivita = a.IdAttivita AND t.Cod_Gruppo = a.Cod_Gruppo AND t.Cod_Spesa = "
                                  "a.Cod_Spesa WHERE c.NumPratica = ? AND t.IdAttivita IS NULL");
    const QByteArray dossier = kl::test::fixture::kNumPratica.toUtf8();
    sqlite3_bind_text(st, 1, dossier.constData(), int(dossier.size()), SQLITE_STATIC);
    QByteArray list;
    while (rawStep(db, st)) {
        for (int c = 0; c < 3; ++c)
            list += QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + " - ";
        list += "\r\n";
    }
    sqlite3_finalize(st);
    if (list.isEmpty()) return;
    QFile f(listFile);
    f.open(QIODevice::WriteOnly);
    f.write("IdCorso - GruppoSpesa - CodiceSpesa\r\n" + list);
}

// The timed part of the raw side (--toggle-collect=*rawSteps*).
[[gnu::noinline]] void rawSteps(sqlite3* db, const std::vector<WrittenTable>& tables, const QString& listFile) {
    insertAll(db, tables);
    compareRaw(db, listFile);
}

// The same rows into tables made as the program's, in one transaction,
// then the comparison.
void loadRaw(benchmark::State& state) {
    const LoadRows rows = loadRows(int(state.range(0)));
    if (rows.written.empty()) {
        state.SkipWithError("the load did not complete");
        return;
    }
    QTemporaryDir dir;
    const QString listFile = dir.filePath(QStringLiteral("VariazioniSpese.txt"));
    timeRawSteps(
        state, rows.written, [&](sqlite3* db, const std::vector<WrittenTable>& t) { rawSteps(db, t, listFile); },
        rows.present);
}

BENCHMARK(loadLayer)
    ->Name("dossierLoad/layer")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);
BENCHMARK(loadRaw)
    ->Name("dossierLoad/raw")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);

}  // namespace dossier_load
}  // namespace
