// The per-line loaders of a final-report download, as the full load driver
// runs them in its one unit of work: courses (AggiornaCorsi) and their
// interventions' dates, trainees
// (CaricaAnag), path codes, characteristics, inspection reports, the
// enrolments' deletion and load (CancellaIscri, CaricaIscri), CUP codes,
// module hours, enrolment companies and the teachers. The argument is the
// number of enrolment lines: one trainee line and one hours and company
// line each, and one line of each activity file per twenty of them; half
// the trainees and of the activities' enrolments are already stored, the
// other half added. Beside it, raw SQLite inserts the rows the load leaves
// written, with their columns and values as the load leaves them (read
// from a run of the loaders in the set-up), once each in one transaction.
// The report gives the time per line at each size and the ratio to the raw
// insert.

#include "../BenchDialogs.h"
#include "BenchActivities.h"
#include "LineReporter.h"
#include "KeptFolder.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/ActivityCharacteristics.h"
#include "rendiconto/AttendanceHours.h"
#include "rendiconto/CourseCodes.h"
#include "rendiconto/CourseReload.h"
#include "rendiconto/EnrolmentCompanies.h"
#include "rendiconto/EnrolmentReload.h"
#include "rendiconto/InterventionDates.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/TeacherReload.h"
#include "rendiconto/TraineeReload.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace final_report_load {

constexpr int kLinesPerActivity = 20;
constexpr int kFirstActivity = 7001;

int activities(int lines) { return (lines + kLinesPerActivity - 1) / kLinesPerActivity; }
int activityOf(int line) { return kFirstActivity + line / kLinesPerActivity; }
// A tax code of sixteen characters per line.
QString taxCode(int line) { return QStringLiteral("BNCLGU90B%1X").arg(line, 6, 10, QLatin1Char('0')); }
QString teacherCode(int activity) { return QStringLiteral("DCNTRA70A%1Y").arg(activity, 6, 10, QLatin1Char('0')); }

// The downloaded files of `lines` enrolment lines, by name.
QList<QPair<QString, QStringList>> filesOf(int lines) {
    QStringList corsi, anag, iscri, ore, iscriAz, percorso, cup, caratteristiche, verbali, docenti, docenze;
    for (int a = 0; a < activities(lines); ++a) {
        const QString id = QString::number(kFirstActivity + a);
        // Every other activity ended: its stored enrolments are kept and
        // updated, the others' replaced.
        corsi << record({id, "C", "40", "", "01/03/2009", "30/09/2009", "20", a % 2 ? "S" : "N"});
        percorso << record({id, "1"});
        cup << record({id, "", "", QStringLiteral("CUP%1").arg(id)});
        caratteristiche << record({"1", QString::number(1 + a % 7), "13", "2009", "Caratteristica", id, "S", "", "S",
                                   kl::test::fixture::kNumPratica});
        verbali << record({"5", kl::test::fixture::kNumPratica, QString::number(a + 1), "12/05/2009", "7.5", "Note",
                           "Osservazioni", "OK", "2009"});
        docenti << record({teacherCode(kFirstActivity + a), "Rossi", "Anna", "01011970", "L219", "", "", "F", "L219",
                           "", "", "Via Roma 1", "10100", "011", "1234567", "Laurea", "Docente"});
        docenze << record({id, teacherCode(kFirstActivity + a), "", "40"});
    }
    for (int i = 0; i < lines; ++i) {
        const QString id = QString::number(activityOf(i));
        anag << record({taxCode(i), "Bianchi", "Luigi", "02021990", "A479", "", "", "M", "I", "000", "A479", "", "",
                        "Via Po 2", "10100", "011", "7654321", "S"});
        iscri << record({id, taxCode(i), "", "S", "I", "", "10", "2", "1", "17", "Art. 17", ""});
        ore << record({id, "", "", taxCode(i), "300"});
        iscriAz << record({id, taxCode(i), "", "", ""});
    }
    return {{"RenCorsi.tx1", corsi},
            {"RenAnag.tx1", anag},
            {"CorsiCodPercorso.txt", percorso},
            {"Caratteristiche.txt", caratteristiche},
            {"Verbali.txt", verbali},
            {"RenIscri.tx1", iscri},
            {"RenCodiceCUP.tx1", cup},
            {"OrePresenzaModuli.tx1", ore},
            {"RenIscriAZ.tx1", iscriAz},
            {"RenDOCENTI.tx1", docenti},
            {"RenDOCENZE.tx1", docenze}};
}

// The dossier's activities and half of the trainees and enrolments.
kl::test::FixtureDossier dossierOf(int lines) {
    kl::test::FixtureDossier dossier;
    addBenchActivities(dossier, kFirstActivity, activities(lines));
    for (int i = 0; i < lines; i += 2)
        dossier.addTrainee({taxCode(i), "Bianchi", "Luigi", "M", "A479", "", "A479"}, activityOf(i));
    return dossier;
}

// The timed part of one load: the loaders in one unit of work. Kept out of
// line so that a profiler can count this call alone (callgrind's
// --toggle-collect=*runLoaders*), leaving the fixture's set-up out.
[[gnu::noinline]] QString runLoaders(ContestoCaricamentoRend& context, const KeptFolder& folder) {
    const auto in = [&](const char* name) { return QDir(folder.program.folder()).filePath(QLatin1String(name)); };
    kl::Transaction transaction(*g_dbKL5500);
    const bool loaded =
        AggiornaCorsi(context) && AggiornaDateInt(context) && CaricaAnag(context) &&
        AggiornaCorsiCodPercorso(context) &&
        AggCaratteristiche(context, in("caratteristiche.txt"), QStringLiteral("Caratteristiche")) &&
        AggVerbali(context, in("verbali.txt"), QStringLiteral("Verbali")) && CancellaIscri(context) &&
        CaricaIscri(context) && AggiornaCodiceCUP(context) && CaricaOrePresenzaModuli(context) &&
        CaricaIscriAzi(context) &&
        CaricaDocentiR140(context, QStringLiteral("RenDOCENTI.tx1"), QStringLiteral("DocentiAnagrafica")) &&
        CaricaDocenzeR140(context, QStringLiteral("RenDOCENZE.tx1"), QStringLiteral("DocentiCorsi"));
    transaction.commit();
    return loaded ? QString() : context.ErroreCaricamento;
}

void loadLayer(benchmark::State& state) {
    const int lines = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const KeptFolder folder(dossierOf(lines), filesOf(lines));
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        g_NumPratica = kl::test::fixture::kNumPratica;
        g_GrupOpe = kl::test::fixture::kGrupOpe;
        g_Operatore = kl::test::fixture::kOperatore;
        AvanzamentoRendicontoMuto progress;
        ContestoCaricamentoRend context(progress);
        state.ResumeTiming();
        const QString error = runLoaders(context, folder);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The rows the loaders leave written, read from a copy of the fixture they
// ran on once: the dossier's activities in the courses (their other rows
// are the fixture's own), and every row of the trainees, enrolments,
// characteristics, reports, teachers and teachings, which the load wrote
// or added all of.
std::vector<WrittenTable> writtenRows(int lines) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const KeptFolder folder(dossierOf(lines), filesOf(lines));
    folder.prepare();
    g_NumPratica = kl::test::fixture::kNumPratica;
    g_GrupOpe = kl::test::fixture::kGrupOpe;
    g_Operatore = kl::test::fixture::kOperatore;
    {
        AvanzamentoRendicontoMuto progress;
        ContestoCaricamentoRend context(progress);
        if (!runLoaders(context, folder).isEmpty()) return {};
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
    return readWrittenRows(folder.program.localDatabasePath(), {{"Corsi", benchActivitiesCondition(kFirstActivity)},
                                                                {"AllieviAnagrafica", {}},
                                                                {"AllieviIscrizioni", {}},
                                                                {"Caratteristiche", {}},
                                                                {"Verbali", {}},
                                                                {"DocentiAnagrafica", {}},
                                                                {"DocentiCorsi", {}}});
}

// The rows the load leaves written, with the columns and values it leaves
// in them, into plain tables of the same columns keyed as the load's are:
// the courses, trainees and enrolments (with their hours and companies),
// characteristics, reports, teachers and their teachings.
void loadRaw(benchmark::State& state) {
    runRawInserts(state, writtenRows(int(state.range(0))), "the loaders did not complete");
}

BENCHMARK(loadLayer)
    ->Name("finalReportLoad/layer")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);
BENCHMARK(loadRaw)
    ->Name("finalReportLoad/raw")
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(kLoadMinSeconds);

}  // namespace final_report_load
}  // namespace
