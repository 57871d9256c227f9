// The import of an external declaration file from end to end
// (ImportaDichiarazioneSpesa): the whole-file checks, the safety copy, the
// staging, the row checks with the amounts of the receipts database, the
// transfer and the staging tables emptied. The argument is the number of B
// and C lines: one B line and the four C lines of the approved items per
// activity and period, 27 periods (2001 to 2009, periods 1 to 3) per
// activity; every other period is declared already and replaced ("Sì,
// tutti"). Beside it, raw SQLite inserts every line's staged row (as the
// staging leaves it) and the rows the import leaves in the declaration
// tables (expense rows, their offices, activity values), read from runs of
// the import in the set-up, once each in one transaction.
//
// The floor row ("declarationImport/floor") is raw SQLite doing only what
// the import must do whatever its code: every line staged into plain
// staging tables, each staged row's check code written (one bound UPDATE
// by its key), the rows left inserted, the staging emptied, in one
// transaction: its ratio to the raw row is the nearest to raw the import's
// design allows. The row "declarationImport/floorWithCopy" adds what the
// import's safety copy must do at the least: the bytes of the database file
// the import starts from copied and flushed to the disk.
//
// With KL_BENCH_DUMP set to a folder, the set-up's run also writes there the
// dump of the local database it leaves (every table, every row, each
// value's storage class), so that two builds can be compared row by row.

#include "../BenchDialogs.h"
#include "BenchActivities.h"
#include "KeptFolder.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "import/DeclarationFile.h"
#include "import/ImportDriver.h"
#include "import/ImportLog.h"
#include "import/ImportSession.h"
#include "import/OverwriteQuestion.h"
#include "import/Staging.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace declaration_import {

constexpr int kLinesPerPeriod = 5;
constexpr int kPeriodsPerActivity = 27;
constexpr int kFirstActivity = 8001;

struct Item {
    int gruppo, spesa, valAtt;
};
// The approved items of each activity, the expected value within the
// approved one.
constexpr Item kItems[] = {{2, 1, 0}, {2, 2, 0}, {4, 1, 10}, {5, 1, 0}};

struct Period {
    int id, progr, anno, quadrimestre;
};

int periods(int lines) { return lines / kLinesPerPeriod; }
int activities(int lines) { return (periods(lines) + kPeriodsPerActivity - 1) / kPeriodsPerActivity; }
Period periodOf(int p) {
    const int a = p / kPeriodsPerActivity;
    const int k = p % kPeriodsPerActivity;
    return {kFirstActivity + a, 10 + a, 2001 + k / 3, 1 + k % 3};
}

QStringList fileLines(int lines) {
    QStringList out{QStringLiteral("#Z#,#INIZIO IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#"),
                    record(
                        {"A", kl::test::fixture::kGrupOpe, QString::number(kl::test::fixture::kOperatore), "", "*E"})};
    for (int p = 0; p < periods(lines); ++p) {
        const Period d = periodOf(p);
        const QStringList key{QString::number(d.progr),       "2009", "0", "2009", QString::number(d.anno),
                              QString::number(d.quadrimestre)};
        out << record(QStringList{"B"} + key +
                      QStringList{"10",
                                  QStringLiteral("%1.%2").arg(100 + p % 900).arg(p % 100, 2, 10, QLatin1Char('0')),
                                  kl::test::fixture::kComuneTorino, "10100", "Via Po 12", "011", "5550123"});
        for (const Item& i : kItems)
            out << record(QStringList{"C"} + key +
                          QStringList{QString::number(i.gruppo), QString::number(i.spesa), QString::number(i.valAtt),
                                      QString::number(40 + p % 20)});
    }
    out << QStringLiteral("#Z#,#FINE IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#");
    return out;
}

// A program folder with the activities, their approved items and a paid
// quote share each, half of the periods declared; its database kept aside
// and put back before each import, the file beside it.
struct ImportFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString kept;
    QString file;
    explicit ImportFolder(int lines) {
        kl::test::FixtureDossier dossier;
        addBenchActivities(dossier, kFirstActivity, activities(lines));
        for (int a = 0; a < activities(lines); ++a) {
            const int id = kFirstActivity + a;
            dossier.addApprovedItem(id, 2, 1, 60.00, 400, 24000.00);
            dossier.addApprovedItem(id, 2, 2, 30.00, 200, 6000.00);
            dossier.addApprovedItem(id, 4, 1, 1.50, 600, 13500.00);
            dossier.addApprovedItem(id, 5, 1, 0, 0, 4000.00);
            dossier.addQuoteShare(kl::test::fixture::kGiustifDocenza, kl::test::fixture::kAnnualitaNormale, id, "b", 1,
                                  10.0 + a, 1);
        }
        for (int p = 0; p < periods(lines); p += 2) {
            const Period d = periodOf(p);
            dossier.addLocal("Spese_Sostenute")
                .set("IdAttivita", d.id)
                .set("AnnoSolare", d.anno)
                .set("Quadrimestre", d.quadrimestre)
                .set("Importo", 0)
                .set("Euro", 0)
                .set("Allievi_Maschi", 5)
                .set("Allievi_Femmine", 0);
        }
        program.upgradedStructure().build(dossier);
        kept = dir.filePath(QStringLiteral("kept.mdb"));
        QFile::copy(program.localDatabasePath(), kept);
        file = QDir(program.folder()).filePath(QStringLiteral("import.ds"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(kl::windows1252::encode(fileLines(lines).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    void prepare() const {
        g_dbKL5500.reset();
        g_cnVX7310.reset();
        QFile::remove(program.localDatabasePath());
        QFile::copy(kept, program.localDatabasePath());
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
        g_PathMdb = program.localDatabasePath();
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        g_GrupOpe = kl::test::fixture::kGrupOpe;
        g_Operatore = kl::test::fixture::kOperatore;
        g_NumPratica = kl::test::fixture::kNumPratica;
    }
};

// The timed part: one import, every overwrite answered "Sì, tutti". Out of
// line so that a profiler can count this call alone
// (--toggle-collect=*runImport*).
[[gnu::noinline]] bool runImport(const ImportFolder& folder) {
    Importazione imp;
    imp.chiediSovrascrittura = [] { g_RispostaSovrascrittura = QStringLiteral("TUTTI"); };
    return ImportaDichiarazioneSpesa(imp, folder.file);
}

void importLayer(benchmark::State& state) {
    const int lines = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const ImportFolder folder(lines);
    for (auto _ : state) {
        state.PauseTiming();
        folder.prepare();
        state.ResumeTiming();
        if (!runImport(folder)) state.SkipWithError("the import did not complete");
    }
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The rows the import leaves in the declaration tables of the activities,
// read from a run of it on a copy of the fixture.
std::vector<WrittenTable> writtenRows(int lines) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const ImportFolder folder(lines);
    folder.prepare();
    const bool done = runImport(folder);
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
    if (!done) return {};
    const QString path = folder.program.localDatabasePath();
    if (const QByteArray dump = qgetenv("KL_BENCH_DUMP"); !dump.isEmpty()) {
        QFile out(QDir(QString::fromLocal8Bit(dump)).filePath(QStringLiteral("declarationImport-%1.txt").arg(lines)));
        out.open(QIODevice::WriteOnly);
        out.write(dumpDatabase(path));
    }
    const QByteArray activities = "IdAttivita >= " + QByteArray::number(kFirstActivity);
    std::vector<WrittenTable> tables;
    for (const char* name : {"Spese_Sostenute", "Spese_Sostenute_SEDEGIUST", "Val_Att_e_Ore"})
        tables.push_back(readWrittenTable(path, name, activities));
    return tables;
}

// The rows of the two staging tables as the staging leaves them, then the
// tables of the rows the import leaves, each read from a run on a copy of
// the fixture.
constexpr size_t kStagingTables = 2;

std::vector<WrittenTable> floorRows(int lines) {
    std::vector<WrittenTable> tables;
    {
        QuietDialogs dialogs;
        kl::setDialogs(&dialogs);
        const ImportFolder folder(lines);
        folder.prepare();
        Importazione imp;
        QStringList righe;
        const bool staged =
            MotivoRifiutoFile(imp, folder.file, kl::test::fixture::kGrupOpe, kl::test::fixture::kOperatore, &righe)
                .isEmpty() &&
            Carica_Dati_In_Appoggio(imp, righe, folder.file, FileLogImportazione(folder.file));
        g_dbKL5500.reset();
        kl::setDialogs(nullptr);
        if (!staged) return {};
        for (const char* name : {"Spese_Sostenute_CARICAEST", "Val_Att_e_Ore_CARICAEST"})
            tables.push_back(readWrittenTable(folder.program.localDatabasePath(), name));
    }
    std::vector<WrittenTable> left = writtenRows(lines);
    if (left.empty()) return {};
    for (WrittenTable& t : left) tables.push_back(std::move(t));
    return tables;
}

// Each staged row's code, written by its key.
void writeCodes(sqlite3* db, const WrittenTable& t) {
    QByteArray sql = "UPDATE \"" + t.name + "\" SET CodiceErrore = ? WHERE ";
    QList<qsizetype> key;
    for (const QByteArray& column : t.key) {
        sql += (key.isEmpty() ? "\"" : " AND \"") + column + "\" = ?";
        key << t.columns.indexOf(column);
    }
    sqlite3_stmt* st = rawPrepare(db, sql);
    for (const auto& row : t.rows) {
        sqlite3_bind_int(st, 1, 0);
        for (qsizetype k = 0; k < key.size(); ++k) sqlite3_bind_value(st, int(k) + 2, row[size_t(key[k])]);
        rawStep(db, st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The raw side: the staged rows (a row per line) and the rows the import
// leaves, inserted in one transaction.
void importRaw(benchmark::State& state) {
    const std::vector<WrittenTable> tables = floorRows(int(state.range(0)));
    if (tables.empty()) {
        state.SkipWithError("the import did not complete");
        return;
    }
    timeRawInserts(state, tables);
}

// The timed part of the floor (--toggle-collect=*floorSteps*).
[[gnu::noinline]] void floorSteps(sqlite3* db, const std::vector<WrittenTable>& tables) {
    rawExec(db, "BEGIN");
    for (size_t i = 0; i < kStagingTables; ++i) insertRows(db, tables[i]);
    for (size_t i = 0; i < kStagingTables; ++i) writeCodes(db, tables[i]);
    for (size_t i = kStagingTables; i < tables.size(); ++i) insertRows(db, tables[i]);
    for (size_t i = 0; i < kStagingTables; ++i) rawExec(db, "DELETE FROM \"" + tables[i].name + "\"");
    rawExec(db, "COMMIT");
}

void importFloor(benchmark::State& state) {
    const std::vector<WrittenTable> tables = floorRows(int(state.range(0)));
    if (tables.empty()) {
        state.SkipWithError("the import did not complete");
        return;
    }
    timeRawSteps(state, tables, floorSteps);
}

// The floor with the safety copy's bytes: the database file the import
// starts from copied beside it before the floor's steps.
void importFloorWithCopy(benchmark::State& state) {
    const int lines = int(state.range(0));
    const std::vector<WrittenTable> tables = floorRows(lines);
    if (tables.empty()) {
        state.SkipWithError("the import did not complete");
        return;
    }
    const ImportFolder folder(lines);
    const QString copy = folder.kept + QStringLiteral("_IMPORT");
    timeRawSteps(state, tables, [&](sqlite3* db, const std::vector<WrittenTable>& t) {
        rawFileCopy(folder.kept, copy);
        floorSteps(db, t);
    });
}

BENCHMARK(importLayer)->Name("declarationImport/layer")->Apply(atLoadSizes);
BENCHMARK(importRaw)->Name("declarationImport/raw")->Apply(atLoadSizes);
BENCHMARK(importFloor)->Name("declarationImport/floor")->Apply(atLoadSizes);
BENCHMARK(importFloorWithCopy)->Name("declarationImport/floorWithCopy")->Apply(atLoadSizes);

}  // namespace declaration_import
}  // namespace
