// The structure upgrade run at every start, on a current database: the
// program folder is laid out like the sample one (installed database, the
// program's own upgrade, then the fixture dossier), and each iteration runs
// what a later start runs of the upgrade: the start-up's initialisation
// steps and AggiornaStrutturaBaseDati, or the driver alone. And the first
// start's upgrade of the installed database, as it comes and with more
// stored queries over the tables the upgrade changes (the argument: how
// many), so that its growth with the stored queries shows: the whole first
// start (opening, initialisation, driver, closing) and the driver alone.

#include "../BenchDialogs.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDef.h"
#include "platform/ui/Dialogs.h"
#include "schema/driver/UpgradeDriver.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/fixtures/StartupUpgrade.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A program folder upgraded once, its database open in g_dbKL5500.
struct UpgradedFolder {
    QTemporaryDir dir;
    QuietDialogs answers;
    UpgradedFolder() {
        kl::setDialogs(&answers);
        kl::test::ProgramFolderBuilder program(dir.path());
        program.upgradedStructure().build(kl::test::FixtureDossier());
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
        kl::test::runStartupUpgrade();  // the start that converts Verbali.Note
    }
    ~UpgradedFolder() {
        g_dbKL5500.reset();
        kl::setDialogs(nullptr);
    }
};

void startOnCurrentDatabase(benchmark::State& state) {
    UpgradedFolder folder;
    for (auto _ : state) kl::test::runStartupUpgrade();
}

void driverOnCurrentDatabase(benchmark::State& state) {
    UpgradedFolder folder;
    for (auto _ : state) AggiornaStrutturaBaseDati();
}

// Stored queries a user's database may hold beyond the installed ones: over
// the tables the upgrade changes, and one in four over another of them.
void addStoredQueries(kl::Database& db, int count) {
    const char* const tables[] = {"Corsi",
                                  "Corsi_Spese_Approvate",
                                  "Rendiconti",
                                  "Centri_di_Costo",
                                  "Centri_di_Costo_Spese",
                                  "Operatore",
                                  "Componenti",
                                  "Direttiva"};
    for (int i = 0; i < count; ++i) {
        const QString sql = i % 4 == 3 ? QStringLiteral("SELECT Extra%1.* FROM Extra%1").arg(i - 1)
                                       : QStringLiteral("SELECT %1.* FROM %1").arg(QLatin1String(tables[i % 8]));
        db.createQueryDef(QStringLiteral("Extra%1").arg(i), sql);
    }
}

// The installed database of a program folder, kept aside once per number of
// extra stored queries and put back before each first start.
struct InstalledFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString kept;
    explicit InstalledFolder(int extraQueries) {
        program.writeIni();
        program.createDatabases();
        addStoredQueries(*program.openLocal(), extraQueries);
        kept = dir.filePath(QStringLiteral("installed.mdb"));
        QFile::copy(program.localDatabasePath(), kept);
    }
    void putBack() const {
        QFile::remove(program.localDatabasePath());
        QFile::copy(kept, program.localDatabasePath());
    }
};

void firstStart(benchmark::State& state) {
    const InstalledFolder folder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        folder.putBack();
        state.ResumeTiming();
        kl::test::upgradeAsAtTheFirstStart(folder.program.folder(), folder.program.openLocal());
    }
}

// The structure upgrade driver alone at the first start: opening the
// database and the start-up's initialisation are not timed.
void firstUpgrade(benchmark::State& state) {
    const InstalledFolder folder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        folder.putBack();
        kl::test::upgradeAsAtTheFirstStart(folder.program.folder(), folder.program.openLocal(), [&](bool before) {
            if (before) {
                state.ResumeTiming();
            } else {
                state.PauseTiming();
            }
        });
        state.ResumeTiming();
    }
}

BENCHMARK(startOnCurrentDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(driverOnCurrentDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(firstStart)
    ->Name("firstStart/extra stored queries")
    ->Arg(0)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(firstUpgrade)
    ->Name("firstUpgrade/extra stored queries")
    ->Arg(0)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
