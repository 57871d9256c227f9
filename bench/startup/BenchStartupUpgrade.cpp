// The structure upgrade run at every start, on a current database: the
// program folder is laid out like the sample one (installed database, the
// program's own upgrade, then the fixture dossier), and each iteration runs
// what a later start runs of the upgrade: the start-up's initialisation
// steps and AggiornaStrutturaBaseDati, or the driver alone.

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "schema/driver/UpgradeDriver.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/fixtures/StartupUpgrade.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// The boxes of a start on the sample dossier (the counting code of item
// 35.6 and the IPS courses): answered at once.
class AnsweringDialogs : public kl::Dialogs {
public:
    kl::Answer message(const kl::MessageRequest& request) override { return kl::defaultAnswer(request); }
    QString inputBox(const kl::InputRequest&) override { return {}; }
    QString openFile(const kl::FileRequest&) override { return {}; }
    QString saveFile(const kl::FileRequest&) override { return {}; }
    QString chooseFolder(const kl::FolderRequest&) override { return {}; }
    QString choosePrinter() override { return {}; }
    void showText(const kl::TextRequest&) override {}
};

// A program folder upgraded once, its database open in g_dbKL5500.
struct UpgradedFolder {
    QTemporaryDir dir;
    AnsweringDialogs answers;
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

BENCHMARK(startOnCurrentDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(driverOnCurrentDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
