// The approved-expense steps of loading a downloaded dossier, as the load
// driver runs them on kl_spese.txt in its one transaction: the work table
// TempSpeseNew loaded (CaricaTempSpeseNew), the approved expenses loaded
// (AggSpese), then the comparison of the dossier's approved expenses with
// the work table (EsisteSpesaNonPiuPrevista). Beside it, raw SQLite inserts
// the rows the load writes (one per line into each of the two tables) in one
// transaction. The argument is the number of lines; the report gives the
// time per line at each size and the ratio to the raw insert.

#include "../BenchDialogs.h"
#include "LineReporter.h"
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
        {
            kl::Transaction transaction(*g_dbKL5500);
            if (!CaricaTempSpeseNew()) state.SkipWithError("CaricaTempSpeseNew failed");
            if (!AggSpese(window, kl::inProgramFolder(QStringLiteral("kl_spese.txt")),
                          QStringLiteral("Corsi_Spese_Approvate")))
                state.SkipWithError("AggSpese failed");
            transaction.commit();
        }
        // Only the fixture's own approved items are missing from the file.
        if (EsisteSpesaNonPiuPrevista(kl::test::fixture::kNumPratica).count(QStringLiteral("\r\n")) > 10)
            state.SkipWithError("the comparison lists the loaded expenses");
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The same rows into plain tables of the same columns, one row per line into
// each, in one transaction, by a prepared statement.
void loadRaw(benchmark::State& state) {
    const int count = int(state.range(0));
    const std::vector<Line> lines = linesOf(count);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.db")));
    const char* columns =
        "(IdAttivita INTEGER, Cod_Gruppo INTEGER, Cod_Spesa INTEGER, StatoAvanzamentoSpesa INTEGER, "
        "IdCorsoPrincipale INTEGER, Parametro_Spesa REAL, Euro REAL, Allievi_Valore REAL, Totale_Spesa REAL, "
        "TotEuro REAL, Ore_Spesa REAL, Totale_Allievi REAL)";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(QString::fromLocal8Bit(path));
        sqlite3* db = nullptr;
        sqlite3_open(path.constData(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        for (const char* table : {"TempSpeseNew", "Corsi_Spese_Approvate"})
            sqlite3_exec(db, (QByteArray("CREATE TABLE ") + table + columns).constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db,
                     "CREATE UNIQUE INDEX k ON Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                     "StatoAvanzamentoSpesa)",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* table : {"TempSpeseNew", "Corsi_Spese_Approvate"}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db,
                               (QByteArray("INSERT INTO ") + table + " VALUES (?,?,?,18,?,?,?,0,?,?,10,0)").constData(),
                               -1, &st, nullptr);
            int i = 0;
            for (const Line& l : lines) {
                sqlite3_bind_int(st, 1, l.id);
                sqlite3_bind_int(st, 2, l.gruppo);
                sqlite3_bind_int(st, 3, l.spesa);
                sqlite3_bind_int(st, 4, l.id);
                sqlite3_bind_double(st, 5, (100 + i % 50) * 1936.27);
                sqlite3_bind_double(st, 6, 100 + i % 50);
                sqlite3_bind_double(st, 7, (1000 + i % 700) * 1936.27);
                sqlite3_bind_double(st, 8, 1000 + i % 700);
                sqlite3_step(st);
                sqlite3_reset(st);
                ++i;
            }
            sqlite3_finalize(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

}  // namespace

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
