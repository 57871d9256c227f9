// The local part of the reload of a transmitted consuntivo, as the
// re-download driver runs it in its one unit of work: the seat and final
// report row, the courses' reported hours, the consuntivo, the trainees, the
// enrolments, the presence hours computed from the reported consuntivo,
// the teachers and their teachings, the consuntivo by activity and the
// reported mark. The argument is the number of enrolment lines
// (R140_FREQUENZE.txt): one trainee line each, and one line of each
// activity file per twenty of them. Beside it, raw SQLite inserts the rows
// the load leaves written, with their columns and values as the load leaves
// them (read from a run of the load in the set-up), once each in one
// transaction. The report gives the time per line at each size and the
// ratio to the raw insert.

#include "../BenchDialogs.h"
#include "BenchActivities.h"
#include "KeptFolder.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "maintenance/redownload/R140ActivityFiles.h"
#include "maintenance/redownload/R140ConsuntivoFiles.h"
#include "maintenance/redownload/R140TraineeFiles.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/ClientCompanyReload.h"
#include "rendiconto/PresenceHoursCalculation.h"
#include "rendiconto/RendLoadContext.h"
#include "rendiconto/TeacherReload.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace consuntivo_reload {

namespace fixture = kl::test::fixture;

constexpr int kLinesPerActivity = 20;
constexpr int kFirstActivity = 7001;

int activities(int lines) { return (lines + kLinesPerActivity - 1) / kLinesPerActivity; }
int activityOf(int line) { return kFirstActivity + line / kLinesPerActivity; }
QString taxCode(int line) { return QStringLiteral("BNCLGU90B%1X").arg(line, 6, 10, QLatin1Char('0')); }
QString teacherCode(int activity) { return QStringLiteral("DCNTRA70A%1Y").arg(activity, 6, 10, QLatin1Char('0')); }

// The seat's record: 57 fields, the seat's municipality, postcode, address
// and telephone given.
QString seatRecord() {
    QStringList fields(57);
    fields[5] = QStringLiteral("L219");
    fields[6] = QStringLiteral("10121");
    fields[7] = QStringLiteral("Via Roma 1");
    fields[8] = QStringLiteral("011");
    fields[9] = QStringLiteral("5551234");
    fields[11] = QStringLiteral("S");
    return record(fields);
}

// The transmitted consuntivo's local files of `lines` enrolment lines.
QList<QPair<QString, QStringList>> filesOf(int lines) {
    QStringList corsi, consuntivi, allievi, frequenze, docenti, docenze, speseAtt;
    for (int a = 0; a < activities(lines); ++a) {
        const QString id = QString::number(kFirstActivity + a);
        // Reported hours differ by activity: the presence hours take them.
        corsi << record(
            {fixture::kNumPratica, id, "", "", QString::number(300 + a % 7 * 20), "100", "100", "100", "10", "10"});
        consuntivi << record({fixture::kNumPratica, id, "1", "1", id, "", "20", "600.00"});
        docenti << record({teacherCode(kFirstActivity + a), "Rossi", "Anna", "01011970", "L219", "", "", "F", "L219",
                           "", "", "Via Roma 1", "10100", "011", "1234567", "Laurea", "Docente"});
        docenze << record({id, teacherCode(kFirstActivity + a), "", "40"});
        speseAtt << record({id, "1", "1", "", "600.00"});
    }
    for (int i = 0; i < lines; ++i) {
        const QString id = QString::number(activityOf(i));
        allievi << record({taxCode(i), "Bianchi", "Luigi", "02021990", "", "", "", "M", "I", "", "L219", "", "",
                           "Via Po 2", "10100", "011", "7654321", "S"});
        frequenze << record({id, taxCode(i), "N", "S", "I", "N", QString::number(i % 40), QString::number(i % 5),
                             QString::number(i % 3), "", "", ""});
    }
    return {{"R140_SEDE_RENDICONTO.txt", {seatRecord()}},
            {"R140_CORSI.txt", corsi},
            {"R140_CONSUNTIVI.txt", consuntivi},
            {"R140_ALLIEVI.txt", allievi},
            {"R140_FREQUENZE.txt", frequenze},
            {"R140_FREQ_AZI.txt", {}},
            {"R140_DOCENTI.txt", docenti},
            {"R140_DOCENZE.txt", docenze},
            {"R140_ATT_AZI.txt", {}},
            {"R140_SPESE_ATT.txt", speseAtt},
            {"R140_SPESE_AZI.txt", {}}};
}

// The dossier's activities and its final report row, with the files of
// `lines` enrolment lines.
kl::test::FixtureDossier dossierOf(int lines) {
    kl::test::FixtureDossier dossier;
    addBenchActivities(dossier, kFirstActivity, activities(lines));
    dossier.addFinalReport();
    return dossier;
}

// The kept folder put back, with the working context of the dossier.
void prepare(const KeptFolder& folder) {
    folder.prepare();
    g_NumPratica = fixture::kNumPratica;
    g_GrupOpe = fixture::kGrupOpe;
    g_Operatore = fixture::kOperatore;
    g_AnnGest = fixture::kAnnGest;
    g_CodDiret = fixture::kCodDiret;
}

// The timed part of one load: the local steps of the reload as the
// re-download runs them (the database opened again, its teachings those of
// the dossier's activities), in one unit of work. Kept out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect=*runReload*), leaving the set-up out.
[[gnu::noinline]] QString runReload(ContestoCaricamentoRend& c) {
    g_dbKL5500->reopen();
    kl::Transaction transaction(*g_dbKL5500);
    bool loaded =
        CaricaSedeRendicontoR140(c, QStringLiteral("R140_SEDE_RENDICONTO.txt"), QStringLiteral("Rendiconti")) &&
        CaricaCorsiR140(c, QStringLiteral("R140_CORSI.txt"), QStringLiteral("Corsi")) &&
        CaricaConsuntiviR140(c, QStringLiteral("R140_CONSUNTIVI.txt"), QStringLiteral("Consuntivi")) &&
        CaricaAllieviR140(c, QStringLiteral("R140_ALLIEVI.txt"), QStringLiteral("AllieviAnagrafica")) &&
        CaricaFrequenzeR140(c, QStringLiteral("R140_FREQUENZE.txt"), QStringLiteral("AllieviIscrizioni"));
    if (loaded) CalcolaOrePresenzaPratica(true);
    loaded = loaded && CaricaFreqAziR140(c, QStringLiteral("R140_FREQ_AZI.txt"), QStringLiteral("AllieviIscrizioni")) &&
             CaricaDocentiR140(c, QStringLiteral("R140_DOCENTI.txt"), QStringLiteral("DocentiAnagrafica")) &&
             CaricaDocenzeR140(c, QStringLiteral("R140_DOCENZE.txt"), QStringLiteral("DocentiCorsi"),
                               AttivitaRicaricate::DellaPratica) &&
             CaricaAttAziR140(c, QStringLiteral("R140_ATT_AZI.txt"), QStringLiteral("AziendeCorsi")) &&
             CaricaConsuntiviATTR140(c, QStringLiteral("R140_SPESE_ATT.txt"), QStringLiteral("ConsuntiviAttivita")) &&
             CaricaConsuntiviAZIR140(c, QStringLiteral("R140_SPESE_AZI.txt"), QStringLiteral("ConsuntiviAzienda"));
    if (!loaded) return c.ErroreCaricamento.isEmpty() ? QStringLiteral("load refused") : c.ErroreCaricamento;
    g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE NumPratica = ") +
                            sqlTesto(g_NumPratica) +
                            QStringLiteral(" AND IdAttivita IN (SELECT IdAttivita FROM Consuntivi)"),
                        kl::FailOnError);
    transaction.commit();
    return {};
}

void loadLayer(benchmark::State& state) {
    const int lines = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const KeptFolder folder(dossierOf(lines), filesOf(lines));
    for (auto _ : state) {
        state.PauseTiming();
        prepare(folder);
        AvanzamentoRendicontoMuto progress;
        ContestoCaricamentoRend context(progress);
        state.ResumeTiming();
        const QString error = runReload(context);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The rows the reload leaves written, read from a copy of the fixture it
// ran on once: the dossier's activities in the courses and its final report
// row (their other rows are the fixture's own), and every row of the
// consuntivo, trainees, enrolments (with their presence hours), teachers,
// teachings and consuntivo by activity, which the load wrote or added all
// of.
std::vector<WrittenTable> writtenRows(int lines) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const KeptFolder folder(dossierOf(lines), filesOf(lines));
    prepare(folder);
    {
        AvanzamentoRendicontoMuto progress;
        ContestoCaricamentoRend context(progress);
        if (!runReload(context).isEmpty()) return {};
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
    return readWrittenRows(folder.program.localDatabasePath(),
                           {{"Rendiconti", "NumPratica = '" + fixture::kNumPratica.toLatin1() + "'"},
                            {"Corsi", benchActivitiesCondition(kFirstActivity)},
                            {"Consuntivi", {}},
                            {"AllieviAnagrafica", {}},
                            {"AllieviIscrizioni", {}},
                            {"DocentiAnagrafica", {}},
                            {"DocentiCorsi", {}},
                            {"ConsuntiviAttivita", {}}});
}

// The rows the reload leaves written, with the columns and values it leaves
// in them, into plain tables of the same columns keyed as the load's are.
void loadRaw(benchmark::State& state) {
    runRawInserts(state, writtenRows(int(state.range(0))), "the reload did not complete");
}

BENCHMARK(loadLayer)->Name("consuntivoReload/layer")->Apply(atLoadSizes);
BENCHMARK(loadRaw)->Name("consuntivoReload/raw")->Apply(atLoadSizes);

}  // namespace consuntivo_reload
}  // namespace
