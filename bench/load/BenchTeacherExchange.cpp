// The teacher exchange import as the teacher menu runs it: the teachers of
// AnagDocExt.txt into the register, then their assignments to courses of
// DocCorsiExt.txt. The argument is the number of teachers, each born and
// living in a municipality of the region's table and assigned to one
// course (one course per twenty teachers), so that every record of both
// files is written: the register starts empty and grows with the import.
// Beside it, raw SQLite inserts the rows the import leaves written (the
// teachers and the assignments, read from a run of the import in the
// set-up), once each in one transaction. The report gives the time per
// teacher at each size and the ratio to the raw insert.

#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "registers/ScambioAnagrafiche.h"
#include "registers/ScambioDocenti.h"
#include "registers/ScambioDocentiCorsi.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace teacher_exchange {

namespace fx = kl::test::fixture;

constexpr int kTeachersPerCourse = 20;
constexpr int kFirstCourse = 7001;
// The fixture's own municipality (Torino), which every teacher's file names.
const QString kComune = fx::kComuneTorino;

int courses(int teachers) { return (teachers + kTeachersPerCourse - 1) / kTeachersPerCourse; }
int courseOf(int teacher) { return teacher / kTeachersPerCourse; }
// A tax code of the right shape per teacher (up to 26,000 of them).
QString taxCode(int teacher) {
    return QStringLiteral("BNCLGU90B01%1%2X").arg(QChar(u'A' + teacher / 1000)).arg(teacher % 1000, 3, 10, QChar(u'0'));
}

// The two files of `teachers` teachers.
QStringList teacherFile(int teachers) {
    QStringList lines{RigaRecord({"Z", "ANAGRAFICHE DOCENTI", fx::kGrupOpe, QString::number(fx::kOperatore)})};
    for (int t = 0; t < teachers; ++t)
        lines << RigaRecord({"A",     taxCode(t), "BIANCHI", "LUIGI",  "01",
                             "02",    "1990",     kComune,   "",       "",
                             "M",     kComune,    "",        "",       "VIA PO 2",
                             "10100", "011",      "7654321", "Laurea", "Docente di informatica",
                             "",      ""});
    return lines;
}
QStringList assignmentFile(int teachers) {
    QStringList lines{RigaRecord({"Z", "DOCENTI SU CORSO", fx::kGrupOpe, QString::number(fx::kOperatore)})};
    for (int t = 0; t < teachers; ++t)
        lines << RigaRecord({"A", fx::kGrupOpe, QString::number(fx::kOperatore), QString::number(10 + courseOf(t)),
                             fx::kAnnGest, "0", fx::kAnnGest, taxCode(t), "30", "12,5", "1"});
    return lines;
}

// A program folder with the courses and the municipality, its database
// kept aside and put back, with both files, before each import.
struct ImportFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString kept;
    QStringList teachersLines;
    QStringList assignmentLines;
    explicit ImportFolder(int teachers)
        : teachersLines(teacherFile(teachers)), assignmentLines(assignmentFile(teachers)) {
        kl::test::FixtureDossier dossier;
        for (int c = 0; c < courses(teachers); ++c) {
            kl::test::FixtureDossier::Activity course;
            course.idAttivita = kFirstCourse + c;
            course.denCorso = QStringLiteral("Corso %1").arg(c);
            course.progrAttivita = 10 + c;
            dossier.addActivity(course);
        }
        program.upgradedStructure().build(dossier);
        kept = dir.filePath(QStringLiteral("kept.mdb"));
        QFile::copy(program.localDatabasePath(), kept);
    }
    void prepare() const {
        g_dbKL5500.reset();
        QFile::remove(program.localDatabasePath());
        QFile::copy(kept, program.localDatabasePath());
        kl::setProgramFolder(program.folder());
        for (const char* name : {"AnagDocExt.Rec", "DocCorsiExt.Rec", "AnagDocExt.LOG", "DocCorsiExt.LOG"})
            QFile::remove(kl::inProgramFolder(QLatin1String(name)));
        kl::textfile::writeLines(kl::inProgramFolder(QStringLiteral("AnagDocExt.txt")), teachersLines);
        kl::textfile::writeLines(kl::inProgramFolder(QStringLiteral("DocCorsiExt.txt")), assignmentLines);
        g_dbKL5500 = program.openLocal();
        g_GrupOpe = fx::kGrupOpe;
        g_Operatore = fx::kOperatore;
    }
};

// The timed part of one import: both files, as the menu's two commands run
// them. Kept out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect=*runImport*). An empty text when every
// record of both files was written.
[[gnu::noinline]] QString runImport(int teachers) {
    const EsitoImportazione anagrafiche = CaricaAnagDocTxt();
    const EsitoImportazione assegnazioni = CaricaDocCorsiTxt();
    if (anagrafiche.importati != teachers || assegnazioni.importati != teachers)
        return QStringLiteral("%1 teachers and %2 assignments written of %3")
            .arg(anagrafiche.importati)
            .arg(assegnazioni.importati)
            .arg(teachers);
    return {};
}

void importLayer(benchmark::State& state) {
    const int teachers = int(state.range(0));
    const ImportFolder folder(teachers);
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        state.ResumeTiming();
        const QString error = runImport(teachers);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    g_dbKL5500.reset();
}

// The teachers and assignments the import leaves written, read from a copy
// of the fixture it ran on once: every row of both tables, which the
// import added all of.
std::vector<WrittenTable> writtenRows(int teachers) {
    const ImportFolder folder(teachers);
    folder.prepare();
    if (!runImport(teachers).isEmpty()) return {};
    g_dbKL5500.reset();
    return readWrittenRows(folder.program.localDatabasePath(), {{"DocentiAnagrafica", {}}, {"DocentiCorsi", {}}});
}

void importRaw(benchmark::State& state) {
    runRawInserts(state, writtenRows(int(state.range(0))), "the import did not write every record");
}

BENCHMARK(importLayer)->Name("teacherExchangeImport/layer")->Apply(atLoadSizes);
BENCHMARK(importRaw)->Name("teacherExchangeImport/raw")->Apply(atLoadSizes);

}  // namespace teacher_exchange
}  // namespace
