// The local part of a closing-declaration download, as the driver runs it
// once the files are in the program folder: the checked copies of both
// databases made (the local database kept open across its copy) and the
// run's record written; the receipts database opened exclusively, the
// dossier's quote shares deleted, the receipts, quote shares and CIF shares
// loaded, the receipts' availability recomputed and their download mark
// removed, the collective CIF receipts aligned; then the local database's
// period-99 rows deleted and the activities, client companies and spending
// items loaded, the closing recorded and the dossier's maturato recomputed
// (a partial and a macro-item row per declared item, the items coded and
// approved as a directive has them), the files filed away and the run's
// record removed. The run's record follows every step, as the driver
// brings it up to date: what the user waits for.
// The argument is the number of receipt lines: one quote share and one
// spending item each, one CIF share per two of them, one collective CIF
// share, one activity line and one client company per twenty of them;
// half the receipts are already stored (and matched), the other half
// added. Beside it, raw SQLite inserts the rows the job leaves written
// (the maturato rows among them), with the values it leaves in them (read
// from a run in the set-up), into two files as the job writes two
// databases, each in one transaction, after a byte copy (flushed) of each
// database the job starts from: the least its two copies must do.

#include "../BenchDialogs.h"
#include "BenchActivities.h"
#include "LineReporter.h"
#include "WrittenRows.h"
#include "calc/ClientCompanyDeclarationRows.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/closing/ClosingDownloadSteps.h"
#include "maintenance/closing/DownloadRestore.h"
#include "maintenance/closing/LocalLoaders.h"
#include "maintenance/closing/ReceiptAvailability.h"
#include "maintenance/closing/ReceiptLoaders.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <functional>

namespace {
// Its own names: the bench sources are compiled in one unity batch.
namespace closing_download {

constexpr int kLinesPerActivity = 20;
constexpr int kFirstActivity = 7001;

int activities(int lines) { return (lines + kLinesPerActivity - 1) / kLinesPerActivity; }
QString activityOf(int line) { return QString::number(kFirstActivity + line / kLinesPerActivity); }
QString invoice(int line) { return QStringLiteral("F%1").arg(line); }
QString central(int line) { return QStringLiteral("C%1").arg(line, 5, 10, QLatin1Char('0')); }
QString supplier(int line) { return QStringLiteral("FRNTRA70A%1Z").arg(line % 97, 6, 10, QLatin1Char('0')); }

// A record line: the fields given by number, the others empty.
QString record(const QMap<int, QString>& fields) {
    QStringList parts;
    for (int n = 1; n <= fields.lastKey(); ++n) parts << QLatin1Char('#') + fields.value(n) + QLatin1Char('#');
    return parts.join(QLatin1Char(','));
}

QList<QPair<QString, QStringList>> filesOf(int lines) {
    QStringList receipts, shares, cif, activity, companies, spending;
    for (int i = 0; i < lines; ++i) {
        receipts << record({{2, "A"},
                            {3, "417"},
                            {4, central(i)},
                            {5, "1"},
                            {6, invoice(i)},
                            {7, "Docenza " + invoice(i)},
                            {8, "15/03/2010"},
                            {9, "Fornitore"},
                            {10, supplier(i)},
                            {11, "20/04/2010"},
                            {12, "1000.00"},
                            {13, "0"},
                            {14, "0"},
                            {15, "1000.00"},
                            {17, "01"},
                            {28, "N"}});
        shares << record(
            {{2, "A"}, {3, "417"}, {4, central(i)}, {5, activityOf(i)}, {12, "B"}, {13, "2"}, {14, "600.00"}});
        if (i % 2)
            cif << record({{2, "A"}, {3, "417"}, {4, central(i)}, {5, "e"}, {6, "31"}, {7, "100.00"}, {14, "2010"}});
        spending << record({{2, activityOf(i)},
                            {4, QString::number(1 + i % kLinesPerActivity / 5)},
                            {5, QString::number(1 + i % 5)},
                            {6, "10"},
                            {7, "150.5"},
                            {12, "2010"}});
    }
    shares << record(
        {{2, "A"}, {3, "417"}, {4, "000000"}, {5, activityOf(0)}, {12, "e"}, {13, "31"}, {14, "40.00"}, {25, "2010"}});
    for (int a = 0; a < activities(lines); ++a) {
        const QString id = QString::number(kFirstActivity + a);
        activity << record({{2, id}, {11, "3"}, {12, "4"}, {13, "1500.50"}, {19, "011"}, {20, "55"}, {23, "2010"}});
        companies << record({{2, id}, {3, "2010"}, {5, "1"}, {6, QString::number(a)}, {7, "3"}, {8, "2"}});
    }
    return {{"PROVVI_GIUSTIFICATIVI.txt", receipts}, {"PROVVI_QUOTE_PARTE.txt", shares},
            {"PROVVI_QUOTE_PARTE_CIF.txt", cif},     {"PROVVI_ATTIVITA.txt", activity},
            {"PROVVI_AZIENDA.txt", companies},       {"PROVVI_SPESA.txt", spending}};
}

// The spending items the download declares (groups 1 to 4, items 1 to 5)
// as the directive has them: a counting code each (by item: 1, 4, 10, 13,
// 99), a macro-item (11.1 for groups 1 and 2, 12.1 for 3 and 4), and
// approved on every activity of the dossier, whose courses last 100 hours;
// so that the maturato recomputation writes a row per declared item.
void addSpendingItems(kl::Database& local, int lines) {
    kl::Transaction transaction(local);
    const auto run = [&](const QString& sql) { local.execute(sql, kl::FailOnError); };
    run(QStringLiteral("UPDATE Corsi SET DurataAnnOre = 100"));
    run(QStringLiteral("DELETE * FROM Centri_di_Costo_Spese WHERE Cod_Gruppo <= 4"));
    run(QStringLiteral("DELETE * FROM CdC_Ms WHERE Cod_Gruppo <= 4"));
    const int codes[] = {1, 4, 10, 13, 99};
    for (int group = 1; group <= 4; ++group) {
        for (int item = 1; item <= 5; ++item) {
            run(QStringLiteral("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, "
                               "Concorre_Totale_Ore, Concorre_Valore_Atteso, Cod_Conteggio) VALUES (%1, %2, 'Voce "
                               "%1.%2', 'Voce %1.%2', 'N', 'N', %3)")
                    .arg(group)
                    .arg(item)
                    .arg(codes[item - 1]));
            run(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, "
                               "Cod_Spesa) VALUES (%1, '%2', %3, 1, %4, %5)")
                    .arg(kl::test::fixture::kCodDiret)
                    .arg(kl::test::fixture::kAnnGest)
                    .arg(group <= 2 ? 11 : 12)
                    .arg(group)
                    .arg(item));
            for (int a = 0; a < activities(lines); ++a)
                run(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                                   "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro, Ore_Spesa) VALUES (%1, "
                                   "%2, %3, 18, %1, 10.005, 1000.125, 12)")
                        .arg(kFirstActivity + a)
                        .arg(group)
                        .arg(item));
        }
    }
    transaction.commit();
}

// A program folder with the dossier's activities and half of the receipts
// (as the operator entered them, without a central number), both databases
// kept aside and put back before each run.
struct DownloadFolder {
    QTemporaryDir dir;
    kl::test::ProgramFolderBuilder program{dir.path()};
    QString keptLocal;
    QString keptReceipts;
    explicit DownloadFolder(int lines) {
        kl::test::FixtureDossier dossier;
        addBenchActivities(dossier, kFirstActivity, activities(lines));
        for (int i = 0; i < lines; i += 2) {
            kl::test::FixtureDossier::Receipt receipt;
            receipt.progr = QStringLiteral("%1").arg(100 + i, 6, 10, QLatin1Char('0'));
            receipt.numFattura = invoice(i);
            receipt.descrizione = "Docenza " + invoice(i);
            receipt.data = QDate(2010, 3, 15);
            receipt.riferimento = QStringLiteral("Fornitore");
            receipt.riferimentoCodFisc = supplier(i);
            receipt.imponibileEuro = 1000;
            dossier.addReceipt(receipt);
        }
        program.upgradedStructure().build(dossier);
        // The dossier's directive asks for the closing declaration, on the
        // project structure.
        const auto local = program.openLocal();
        local->execute(QStringLiteral("UPDATE Direttiva SET ObbligoChiusura = 'S', StrutturaDirettiva = 'S'"),
                       kl::FailOnError);
        addSpendingItems(*local, lines);
        keptLocal = dir.filePath(QStringLiteral("kept-local.mdb"));
        keptReceipts = dir.filePath(QStringLiteral("kept-receipts.mdb"));
        QFile::copy(program.localDatabasePath(), keptLocal);
        QFile::copy(program.receiptsDatabasePath(), keptReceipts);
    }
    void prepare() const {
        ChiudiConnessioneVX7310();
        ChiudiDbVX7310();
        g_dbKL5500.reset();
        QFile::remove(program.localDatabasePath());
        QFile::remove(program.receiptsDatabasePath());
        QFile::copy(keptLocal, program.localDatabasePath());
        QFile::copy(keptReceipts, program.receiptsDatabasePath());
        kl::setProgramFolder(program.folder());
        g_dbKL5500 = program.openLocal();
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        g_GrupOpe = kl::test::fixture::kGrupOpe;
        g_Operatore = kl::test::fixture::kOperatore;
        g_CodDiret = kl::test::fixture::kCodDiret;
        g_AnnGest = kl::test::fixture::kAnnGest;
        g_AnnoSolare = QStringLiteral("2010");
        g_StrutturaProgetto = QStringLiteral("S");
        g_NumPratica = kl::test::fixture::kNumPratica;
        // The copies of an earlier run gone: each run makes its own.
        for (const QString& copy : QDir(program.folder()).entryList({QStringLiteral("*-acqDPS99-*")}, QDir::Files))
            QFile::remove(QDir(program.folder()).filePath(copy));
    }
    void writeFiles(int lines) const {
        for (const auto& [name, records] : filesOf(lines)) {
            QFile f(QDir(program.folder()).filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write((records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        }
    }
};

// The driver's loading steps of one database, in its order, the run's
// record brought up to date after each whether it succeeded or not; false
// at the first that failed.
bool steps(std::initializer_list<std::function<bool()>> loads) {
    for (const auto& load : loads) {
        const bool done = load();
        AggiornaRegistroCorsa();
        if (!done) return false;
    }
    return true;
}

bool receiptSteps() {
    // The marked receipts read once for both share loads, or handed on by the
    // receipts load with the quote shares read ahead, as the driver does.
    OpzioniRicevuteChiusura options;
    const auto receipts = [&] {
        LeggiQuoteAnticipate(options.anticipate, CanaleScarico{}, QStringLiteral("PROVVI_QUOTE_PARTE.txt"));
        LeggiCifAnticipate(options.anticipate, CanaleScarico{}, QStringLiteral("PROVVI_QUOTE_PARTE_CIF.txt"));
        return CaricaGiustDPS(QStringLiteral("PROVVI_GIUSTIFICATIVI.txt"), QStringLiteral("ElencoGiustif"),
                              CanaleScarico{}, options.giustificativi);
    };
    const auto shares = [&] {
        return CaricaQuoteParteDPS(QStringLiteral("PROVVI_QUOTE_PARTE.txt"), QStringLiteral("GiustifCorsi"),
                                   CanaleScarico{}, options.quote);
    };
    const auto cif = [&] {
        return CaricaCifDPS(QStringLiteral("PROVVI_QUOTE_PARTE_CIF.txt"), QStringLiteral("GiustifSede"),
                            CanaleScarico{}, options.cif);
    };
    return steps(
        {[] { return CancellaQuoteParteDPS99(g_NumPratica); }, receipts, shares, cif,
         [&] { return AggiornaCostoIndirettoFunzionamento(FineRicevute::InTheAvailabilityPass, options.costiScritti); },
         [&] { return RicalcolaDisponibilitaX99(FineRicevute::InTheAvailabilityPass, options.nessunaDaRicalcolare); },
         [] { return RimuoviRiferimentoX99(g_NumPratica); }});
}

bool localSteps() {
    const auto activities = [] {
        return CaricaAttivitaDPS(QStringLiteral("PROVVI_ATTIVITA.txt"), QStringLiteral("Spese_Sostenute"),
                                 QStringLiteral("Spese_Sostenute_SEDEGIUST"));
    };
    const auto companies = [] {
        return CaricaAziendaDPS(QStringLiteral("PROVVI_AZIENDA.txt"), QStringLiteral("AziendeCorsiDichiarazioni"));
    };
    const auto spending = [] {
        return CaricaSpesaDPS(QStringLiteral("PROVVI_SPESA.txt"), QStringLiteral("Val_Att_e_Ore"));
    };
    return steps({[] { return CancellaDatiLocaliDPS99(g_NumPratica); }, activities, companies, spending});
}

bool maturatoSteps() {
    return steps({[] { return RicalcolaMaturatiPratica(g_NumPratica); }});
}

// The timed part: the driver's steps after the download, in its order.
// Kept out of line so that a profiler can count this call alone
// (callgrind's --toggle-collect='*::runDownload()'). It defines no lambda
// of its own: callgrind toggles its collection again on entering any
// function whose name matches, and a lambda's is named after this one, so
// a pattern such as '*runDownload*' would leave that lambda's work out.
[[gnu::noinline]] bool runDownload() {
    // The copies, as the driver makes them, and the run's record.
    CopieScarico copies;
    copies.CopiaVX7310 = NomeCopiaScarico(QFileInfo(g_PathMdbVX7310).absolutePath(), QStringLiteral("acqDPS99"),
                                          QStringLiteral("VX7310"));
    kl::copyDatabase(g_PathMdbVX7310, copies.CopiaVX7310);
    copies.CopiaKL5500 = NomeCopiaScarico(kl::programFolder(), QStringLiteral("acqDPS99"), QStringLiteral("KL5500"));
    kl::copyDatabase(g_dbKL5500->name(), copies.CopiaKL5500);
    CopieScaricoEseguite(copies, CorsaDueBasiDati::ScaricoDPS99);
    ApriDbVX7310();
    if (!receiptSteps()) return false;
    AllineaGiustificativiCIF(&AggiornaRegistroCorsa);
    CondividiDbVX7310();
    if (!localSteps()) return false;
    const int year = LeggiAnnoSolareChiusura();
    RegistraStampaTrasmissioneChiusura(g_NumPratica, year);
    if (!maturatoSteps()) return false;
    g_AnnoSolare = QString::number(year);
    ControllaMaturatoDPS99Pratica();
    SpostaFileScaricoDPS99(QStringLiteral(".car"));
    ConcludiCorsa();
    ChiudiConnessioneVX7310();
    return true;
}

// What the kernel does for the timed calls, which an instruction count of
// the process leaves out: its system time and the pages it faulted in,
// per call, beside the wall and CPU times. Of the calling thread, as the
// CPU times are.
class KernelShare {
public:
    void start() { getrusage(RUSAGE_THREAD, &before_); }
    void stop() {
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        systemUs_ += double(after.ru_stime.tv_sec - before_.ru_stime.tv_sec) * 1e6 +
                     double(after.ru_stime.tv_usec - before_.ru_stime.tv_usec);
        faults_ += double(after.ru_minflt - before_.ru_minflt);
        ++calls_;
    }
    void report(benchmark::State& state) const {
        if (calls_ == 0) return;
        state.counters["sys_ms"] = systemUs_ / 1000 / calls_;
        state.counters["faults"] = faults_ / calls_;
    }

private:
    rusage before_{};
    double systemUs_ = 0;
    double faults_ = 0;
    int calls_ = 0;
};

void downloadLayer(benchmark::State& state) {
    const int lines = int(state.range(0));
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const DownloadFolder folder(lines);
    KernelShare kernel;
    for (auto _ : state) {
        state.PauseTiming();
        folder.writeFiles(lines);
        folder.prepare();
        state.ResumeTiming();
        kernel.start();
        const bool done = runDownload();
        kernel.stop();
        if (!done) state.SkipWithError("the closing download did not complete");
    }
    kernel.report(state);
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
}

// The rows the job leaves written: in the receipts database the receipts
// it loaded (by their central number) and the collective CIF receipt, every
// quote share of the dossier's activities and every CIF share; in the local
// database the period-99 rows and the closing's records.
struct WrittenRows {
    std::vector<WrittenTable> receipts;
    std::vector<WrittenTable> local;
};
WrittenRows writtenRows(int lines) {
    QuietDialogs dialogs;
    kl::setDialogs(&dialogs);
    const DownloadFolder folder(lines);
    folder.writeFiles(lines);
    folder.prepare();
    const bool done = runDownload();
    g_dbKL5500.reset();
    kl::setDialogs(nullptr);
    if (!done) return {};
    keepLeftDatabases({folder.program.localDatabasePath(), folder.program.receiptsDatabasePath()},
                      QStringLiteral("closingDownload-%1").arg(lines));
    const QByteArray ofTheDossier = benchActivitiesCondition(kFirstActivity);
    const QByteArray period99 = "Quadrimestre = 99";
    return {readWrittenRows(folder.program.receiptsDatabasePath(),
                            {{"ElencoGiustif", "ProgrGiustificativo_UT IS NOT NULL OR ProgrGiustificativo = '000000'"},
                             {"GiustifCorsi", ofTheDossier},
                             {"GiustifSede", {}}}),
            readWrittenRows(folder.program.localDatabasePath(), {{"Spese_Sostenute", period99},
                                                                 {"Spese_Sostenute_SEDEGIUST", period99},
                                                                 {"AziendeCorsiDichiarazioni", period99},
                                                                 {"Val_Att_e_Ore", period99},
                                                                 {"TblMaturatiParziali", ofTheDossier},
                                                                 {"TblMaturati", ofTheDossier},
                                                                 {"Stampati", "Quadrimestre = 'C'"},
                                                                 {"Trasmessi", "Quadrimestre = 'C'"}})};
}

// The timed part of the raw side (--toggle-collect=*rawSide*): the byte
// copies of the two databases, then the rows.
[[gnu::noinline]] void rawSide(sqlite3* receipts, sqlite3* local, const WrittenRows& rows, const QStringList& copies) {
    for (qsizetype i = 0; i + 1 < copies.size(); i += 2) rawFileCopy(copies[i], copies[i + 1]);
    insertAll(receipts, rows.receipts);
    insertAll(local, rows.local);
}

void downloadRaw(benchmark::State& state) {
    const int lines = int(state.range(0));
    const WrittenRows rows = writtenRows(lines);
    if (rows.receipts.empty()) {
        state.SkipWithError("the closing download did not complete");
        return;
    }
    // The databases the job starts from, for their byte copies.
    const DownloadFolder folder(lines);
    QTemporaryDir dir;
    const QString receiptsPath = dir.filePath(QStringLiteral("receipts.db"));
    const QString localPath = dir.filePath(QStringLiteral("local.db"));
    state.counters["rows"] = double(writtenRowCount(rows.receipts) + writtenRowCount(rows.local));
    const QStringList copies = {folder.keptReceipts, dir.filePath(QStringLiteral("receipts-copy.db")), folder.keptLocal,
                                dir.filePath(QStringLiteral("local-copy.db"))};
    KernelShare kernel;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* receipts = createRawTables(receiptsPath, rows.receipts);
        sqlite3* local = createRawTables(localPath, rows.local);
        state.ResumeTiming();
        kernel.start();
        rawSide(receipts, local, rows, copies);
        kernel.stop();
        state.PauseTiming();
        sqlite3_close(receipts);
        sqlite3_close(local);
        state.ResumeTiming();
    }
    kernel.report(state);
}

BENCHMARK(downloadLayer)->Name("closingDownload/layer")->Apply(atLoadSizes);
BENCHMARK(downloadRaw)->Name("closingDownload/raw")->Apply(atLoadSizes);

}  // namespace closing_download
}  // namespace
