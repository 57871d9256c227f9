#include "support/FileSizeLimit.h"
#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/SplashScreenClose.h"
#include "core/cFileINI.h"
#include "menu/windows/Main.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/Field.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/DbConstants.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "startup/windows/Avvio.h"
#include "startup/windows/MDI_Main.h"
#include "startup/windows/SplashScreen.h"
#include "startup/ProgramFolderHold.h"
#include "startup/windows/StartupSequence.h"
#include "support/ProgramEndReset.h"
#include "support/RefusingFileSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/StartupUpgrade.h"

#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <tuple>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using kl::test::ProgramFolderBuilder;

// A program folder laid out as the sample tool lays it out (installed
// database, the program's initialisation and upgrade, the dossier), its own
// settings store, a clock that does not wait, and scripted dialogs.
class StartupSequenceTest : public ::testing::Test {
protected:
    StartupSequenceTest() : program(folder.path()), clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0))), useClock(clock) {
        kl::setSettingsFolder(settings.path());
        kl::setRawCommandLine(QString());
        g_ModoEsecuzione.clear();
        g_SplashVisibile = false;
        previousCurrent = QDir::currentPath();
    }
    ~StartupSequenceTest() override {
        closeWindows();
        RilasciaCartellaProgramma();
        g_dbKL5500.reset();
        ImpostaChiusuraSplashScreen({});
        g_SplashVisibile = false;
        kl::setSettingsFolder(QString());
        kl::setRawCommandLine(QString());
        g_ModoEsecuzione.clear();
        g_PathApp.clear();
        QDir::setCurrent(previousCurrent);
    }

    // Every window unloaded (leaving the main menu ends the program) and the
    // database closed, as after the end of a run.
    static void closeWindows() {
        for (int i = 0; i < 5 && kl::Forms::count() > 0; ++i) {
            try {
                kl::Forms::unloadAll();
            } catch (const kl::ProgramEnded&) {
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    }

    // The sample folder with the help page present.
    void build(bool upgraded = true) {
        if (upgraded) program.upgradedStructure();
        program.build(kl::test::FixtureDossier());
        QDir(program.folder()).mkpath("resources/help");
        QFile help(program.folder() + "/resources/help/index.html");
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        kl::setProgramFolder(program.folder());
    }

    // A new start (an end earlier in the test forgotten), with ProgramEnded
    // turned into "ended": the program's end lets the folder go.
    enum class Outcome { MainMenu, Stopped, Ended };
    Outcome start() {
        kl::test::forgetProgramEnd();
        try {
            return AvviaProgramma() ? Outcome::MainMenu : Outcome::Stopped;
        } catch (const kl::ProgramEnded&) {
            RilasciaCartellaProgramma();
            return Outcome::Ended;
        }
    }

    QString lastCompaction() const {
        return kl::GetSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", QStringLiteral("<none>"));
    }

    TempFolder folder;
    TempFolder settings;
    ProgramFolderBuilder program;
    kl::ManualClock clock;
    kl::ScopedClock useClock;
    ScriptedDialogs dialogs;
    QString previousCurrent;
};

const QString kCentriDiCosto = QStringLiteral("La tabella realtiva ai 'Centri di Costo' non è aggiornata.");

// What the sample data owe at every start: the decoding tables were never
// downloaded, so the counting code of item 35.6 cannot be read.
void expectSampleMessages(ScriptedDialogs& dialogs) { dialogs.expectMessageContaining(kCentriDiCosto); }

TEST_F(StartupSequenceTest, AWholeStartShowsTheMainMenuAndASecondStartTheSameDayChangesNothing) {
    build();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(MDI_Main::isLoaded());
    ASSERT_TRUE(Main::isLoaded());
    EXPECT_TRUE(MDI_Main::instance().isVisible());
    EXPECT_TRUE(MDI_Main::instance().children().contains(&Main::instance()));
    EXPECT_TRUE(Main::instance().isVisible());
    EXPECT_FALSE(Avvio::isLoaded());
    EXPECT_FALSE(SplashScreen::isLoaded());
    EXPECT_FALSE(g_SplashVisibile);
    EXPECT_EQ(g_GrupOpe, kl::test::fixture::kGrupOpe);
    EXPECT_EQ(g_Operatore, kl::test::fixture::kOperatore);
    EXPECT_EQ(g_NumPratica, kl::test::fixture::kNumPratica);
    EXPECT_EQ(g_PathMdb, program.localDatabasePath());
    EXPECT_EQ(g_Versione.left(5), "Ver. ");
    EXPECT_EQ(g_HostServizi, "http://servizi.regione.example");
    EXPECT_EQ(QDir::currentPath(), QDir(program.folder()).absolutePath());
    // The first start of the day compacted the database.
    EXPECT_EQ(lastCompaction(), "02/03/2026");
    EXPECT_FALSE(QFile::exists(program.folder() + "/C_KL5500.mdb"));
    ASSERT_TRUE(g_dbKL5500);
    const QString structure = kl::test::catalogueListing(*g_dbKL5500);
    dialogs.verify();

    // The second start of the day: the compaction would stop at a copy left
    // in its way and say so; nothing is said and the copy stays.
    closeWindows();
    {
        QFile inTheWay(program.folder() + "/C_KL5500.mdb");
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    }
    clock.advance(3600 * 1000);
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_TRUE(QFile::exists(program.folder() + "/C_KL5500.mdb"));
    EXPECT_EQ(kl::test::catalogueListing(*g_dbKL5500), structure);
    EXPECT_TRUE(Main::isLoaded());
}

// The dossier loaded before the upgrade has the directive flags empty: the
// upgrade runs, then the start-up stops at M2.
TEST_F(StartupSequenceTest, ADossierLoadedBeforeTheUpgradeEndsAtTheDecodingTablesMessage) {
    build(false);
    expectSampleMessages(dialogs);
    dialogs
        .expectMessageContaining(
            "E' necessario effettuare l'aggiornamento (dal menù principale) delle seguenti "
            "pratiche:")
        .withTitle("Controllo corsi IPS");
    // Neither FlagForfaitCIF nor StrutturaDirettiva is filled yet: the
    // notice that the directives are not up to date comes once for each.
    for (int i = 0; i < 2; ++i)
        dialogs.expectMessageContaining("La tabella delle direttive non è aggiornata. ")
            .withTitle("Tabella Direttiva non aggiornata");
    dialogs
        .expectMessage(QStringLiteral("Deve essere effettuato l'aggiornamento delle tabelle di decodifica rieseguendo "
                                      "l'ultima patch.\r\nE' necessario terminare L'esecuzione dell'applicativo."))
        .withTitle("Base dati non aggiornata")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_EQ(g_Operatore, kl::test::fixture::kOperatore);  // loaded before M2
    EXPECT_FALSE(MDI_Main::isLoaded());
    // The structure was upgraded: the start-up's columns are there.
    EXPECT_TRUE(kl::test::catalogueListing(*g_dbKL5500).contains("  RiconAllF type 3"));
}

TEST_F(StartupSequenceTest, MissingIniFileEndsTheProgram) {
    build();
    ASSERT_TRUE(QFile::remove(program.iniPath()));
    dialogs.expectMessageContaining("Impossibile trovare il file KL5500.ini").withIcon(kl::Icon::Critical);
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_FALSE(g_SplashVisibile);
    EXPECT_FALSE(SplashScreen::isLoaded());
}

TEST_F(StartupSequenceTest, MissingDatabaseEndsTheProgramWithNothingWritten) {
    build();
    ASSERT_TRUE(QFile::remove(program.localDatabasePath()));
    QFile ini(program.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray iniBefore = ini.readAll();
    ini.close();
    const QStringList filesBefore = QDir(program.folder()).entryList(QDir::Files);
    dialogs.expectMessage("File base dati non presente\r\nNon è possibile utilizzare il programma")
        .withTitle("Imposta base dati")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_EQ(QDir(program.folder()).entryList(QDir::Files), filesBefore);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), iniBefore);
}

// A database copied from a system whose file names ignore letter case may
// be named in any case: it is found, worked on and kept under its own name,
// and no second database appears beside it.
TEST_F(StartupSequenceTest, TheDatabaseIsFoundWhateverTheLetterCaseOfItsName) {
    build();
    ASSERT_TRUE(QFile::rename(program.localDatabasePath(), program.folder() + "/kl5500.MDB"));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(g_PathMdb, g_PathApp + "kl5500.MDB");
    ASSERT_TRUE(g_dbKL5500 && g_dbKL5500->isOpen());
    EXPECT_FALSE(g_dbKL5500->openRecordset("SELECT * FROM Impostazioni")->eof());
    closeWindows();
    EXPECT_EQ(QDir(program.folder()).entryList({"kl5500.mdb"}, QDir::Files), QStringList{"kl5500.MDB"});
    dialogs.verify();
}

// Rows changed in the sample database before the start.
void changeDatabase(const ProgramFolderBuilder& program, const QStringList& statements) {
    auto db = program.openLocal();
    for (const QString& sql : statements) db->execute(sql, kl::FailOnError);
    db->close();
}

// Part of a download in the program folder: told at its place in the
// start, which then goes on; the files stay for the next start.
TEST_F(StartupSequenceTest, AnIncompleteDownloadIsReportedAndTheStartGoesOn) {
    build();
    QFile file(QDir(program.folder()).filePath("kl_oper.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#A#,#417#\r\n");
    file.close();
    expectSampleMessages(dialogs);
    dialogs
        .expectMessage(
            "Non tutti i file .txt sono presenti, Base Dati non aggiornabile, rieseguire lo scarico da "
            "Internet.")
        .withTitle("DICHIARAZIONE DI SPESA");
    EXPECT_EQ(start(), Outcome::MainMenu);
    EXPECT_TRUE(file.exists());
}

// An empty Operatore table is a database never loaded: the first
// installation is offered; declined, the program ends.
// A database laid out by an earlier version keeps the foreign states' third
// column under another name: the start's upgrade adds the place code in the
// third place, the old column after it, and the decoding-table update of the
// same start fills it; the update of the next start finds it again.
TEST_F(StartupSequenceTest, AnEarlierFormOfTheForeignStatesTakesThePlaceCodeBeforeTheDecodingUpdate) {
    build();
    changeDatabase(program, {QStringLiteral("DROP TABLE StatiEsteri"),
                             QStringLiteral("CREATE TABLE StatiEsteri (CodStato TEXT(4) NOT NULL, DenomStato "
                                            "TEXT(100), Nazionalita TEXT(1), CONSTRAINT PrimaryKey PRIMARY KEY "
                                            "(CodStato))"),
                             QStringLiteral("INSERT INTO StatiEsteri VALUES ('201', 'ALBANIA', 'S')")});
    const auto statiEsteri = [this] {
        auto db = program.openLocal();
        QStringList nomi;
        for (const auto& campo : db->tableDefs()[QStringLiteral("StatiEsteri")]->fields()) nomi << campo->name();
        const QStringList righe =
            QStringList{nomi.join(u'\t')} + kl::test::rowLines(*db, "SELECT * FROM StatiEsteri ORDER BY CodStato");
        db->close();
        return righe;
    };
    const QStringList forme[] = {{"#201#,#ALBANIA#,#Z100#", "#215#,#CINA#,#Z210#"}, {"#203#,#AUSTRIA#,#Z102#"}};
    for (const QStringList& file : forme) {
        SCOPED_TRACE(file.join(u' ').toStdString());
        kl::textfile::writeLines(program.folder() + "/statiesteri.txt", file);
        QFile(program.folder() + "/aggiorna.tab").open(QIODevice::WriteOnly);
        expectSampleMessages(dialogs);
        ASSERT_EQ(start(), Outcome::MainMenu);
        dialogs.verify();
        closeWindows();
        g_dbKL5500.reset();
    }
    EXPECT_EQ(statiEsteri(),
              (QStringList{"CodStato\tDenomStato\tCodiceConversione\tNazionalita", "'201'\t'ALBANIA'\t'Z100'\t'S'",
                           "'203'\t'AUSTRIA'\t'Z102'\t<Null>", "'215'\t'CINA'\t'Z210'\t<Null>"}));
}

TEST_F(StartupSequenceTest, EmptyOperatorTableOffersTheFirstInstallation) {
    build();
    changeDatabase(program, {"DELETE * FROM Operatore"});
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.")
        .withTitle("Scarico Dati")
        .answer(kl::Answer::Cancel);
    dialogs.expectMessageContaining("Base Dati vuota. Impossibile continuare. ").withTitle("DICHIARAZIONE DI SPESA");
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_TRUE(g_CaricamentoInizialeEseguito);
    EXPECT_FALSE(MDI_Main::isLoaded());
}

TEST_F(StartupSequenceTest, NoWorkingContextEndsTheProgram) {
    build();
    changeDatabase(program, {"DELETE * FROM Impostazioni"});
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("Nessuna preselezione impostata.").withTitle("Imposta Criteri");
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_FALSE(MDI_Main::isLoaded());
}

// A directive without its consuntivo contribution flag: M2 ends the start,
// except for directives 14 and 19.
TEST_F(StartupSequenceTest, DirectiveWithoutDecodingDataEndsTheStartUnlessItIs14Or19) {
    struct Case {
        int codDiret;
        Outcome expected;
    };
    for (const Case& c : {Case{15, Outcome::Ended}, Case{14, Outcome::MainMenu}, Case{19, Outcome::MainMenu}}) {
        SCOPED_TRACE(c.codDiret);
        TempFolder own;
        ProgramFolderBuilder p(own.path());
        p.upgradedStructure();
        p.build(kl::test::FixtureDossier());
        QDir(p.folder()).mkpath("resources/help");
        QFile(p.folder() + "/resources/help/index.html").open(QIODevice::WriteOnly);
        kl::setProgramFolder(p.folder());
        // A directive that an activity uses, so that it is not removed.
        changeDatabase(p, {QStringLiteral("UPDATE Direttiva SET TotContrConsuntivo = Null WHERE CodDiret = %1")
                               .arg(kl::test::fixture::kCodDiret),
                           QStringLiteral("UPDATE Direttiva SET CodDiret = %2 WHERE CodDiret = %1")
                               .arg(kl::test::fixture::kCodDiret)
                               .arg(c.codDiret),
                           QStringLiteral("UPDATE Corsi SET CodDiret = %1").arg(c.codDiret),
                           QStringLiteral("UPDATE Impostazioni SET CodDiret = %1").arg(c.codDiret)});
        // The receipts database knows the directive too: the start-up reads
        // its flat-rate CIF choice there.
        p.openReceipts()->execute(QStringLiteral("UPDATE Direttiva SET CodDiret = %1").arg(c.codDiret),
                                  kl::FailOnError);
        expectSampleMessages(dialogs);
        if (c.expected == Outcome::Ended)
            dialogs.expectMessageContaining("Deve essere effettuato l'aggiornamento delle tabelle di decodifica");
        EXPECT_EQ(start(), c.expected);
        dialogs.verify();
        closeWindows();
        g_dbKL5500.reset();
    }
}

TEST_F(StartupSequenceTest, RunModesFromTheCommandLine) {
    struct Case {
        const char* commandLine;
        const char* mode;
    };
    for (const Case& c :
         {Case{"DEBUG", "DEBUG"}, Case{"debug", "DEBUG"}, Case{"Funzionario", "FUNZIONARIO"}, Case{"altro", ""}}) {
        SCOPED_TRACE(c.commandLine);
        if (!program.folder().isEmpty() && !QFile::exists(program.iniPath())) build();
        kl::setRawCommandLine(c.commandLine);
        // The run mode is shown, then the start stops at once on a missing INI.
        QFile::rename(program.iniPath(), program.iniPath() + ".off");
        if (*c.mode)
            dialogs.expectMessage(QStringLiteral("E' stata attivata la modalità di esecuzione ") + c.mode)
                .withTitle("KL5500");
        dialogs.expectMessageContaining("Impossibile trovare il file KL5500.ini");
        EXPECT_EQ(start(), Outcome::Ended);
        EXPECT_EQ(g_ModoEsecuzione, c.mode);
        dialogs.verify();
        QFile::rename(program.iniPath() + ".off", program.iniPath());
    }
}

// The structure upgrade's blocking error is titled with the step label,
// as every other step's (empty outside the client-company alignment).
TEST_F(StartupSequenceTest, TheUpgradesBlockingErrorCarriesTheStepLabel) {
    build();
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("Sè è verificato il seguente errore bloccante: \r\n3035\r\n")
        .withTitle("")
        .withIcon(kl::Icon::Critical);
    kl::db::StatementFailure failure("UPDATE Corsi SET CausaleSoppressione = CausaleSoppressione + 100", 0, 3035,
                                     kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(start(), Outcome::Stopped);
    EXPECT_TRUE(failure.fired());
    dialogs.verify();
    EXPECT_FALSE(MDI_Main::isLoaded());
    ASSERT_TRUE(Avvio::isLoaded());
    EXPECT_TRUE(Avvio::instance().isVisible());
}

// A step that fails unexpectedly: with the command line exactly "DEBUG" it
// runs again after "RESUME"; with "debug" the start stops with the blocking
// error and the start-up window stays as the program's window.
TEST_F(StartupSequenceTest, ABlockingErrorIsRetriedOnlyUnderTheExactDebugCommandLine) {
    build();
    {
        kl::setRawCommandLine("DEBUG");
        dialogs.expectMessage("E' stata attivata la modalità di esecuzione DEBUG");
        expectSampleMessages(dialogs);
        dialogs.expectMessage("RESUME");
        kl::db::StatementFailure failure("DELETE * FROM Corsi WHERE CausaleSoppressione = 0", 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(start(), Outcome::MainMenu);
        dialogs.verify();
    }
    closeWindows();
    {
        kl::setRawCommandLine("debug");
        dialogs.expectMessage("E' stata attivata la modalità di esecuzione DEBUG");
        expectSampleMessages(dialogs);
        dialogs.expectMessageContaining("Sè è verificato il seguente errore bloccante: \r\n3035\r\n")
            .withTitle("")
            .withIcon(kl::Icon::Critical);
        kl::db::StatementFailure failure("DELETE * FROM Corsi WHERE CausaleSoppressione = 0", 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(start(), Outcome::Stopped);
        EXPECT_FALSE(MDI_Main::isLoaded());
        ASSERT_TRUE(Avvio::isLoaded());
        EXPECT_TRUE(Avvio::instance().isVisible());
        EXPECT_FALSE(SplashScreen::isLoaded());
    }
}

// The compaction stops after the database was closed (a copy is in its
// way): the copy is removed, the database reopened, the date moves on and
// the start reaches the main menu. An unreadable date takes the same path.
TEST_F(StartupSequenceTest, AFailedCompactionLetsTheStartGoOn) {
    build();
    {
        QFile inTheWay(program.folder() + "/C_KL5500.mdb");
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    }
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("Compattazione - 3204 - ").withTitle("KL5500");
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_FALSE(QFile::exists(program.folder() + "/C_KL5500.mdb"));
    EXPECT_EQ(lastCompaction(), "02/03/2026");
    ASSERT_TRUE(g_dbKL5500);
    EXPECT_FALSE(g_dbKL5500->openRecordset("SELECT * FROM Impostazioni")->eof());
    dialogs.verify();

    closeWindows();
    kl::SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "non una data");
    clock.advance(24 * 3600 * 1000);
    expectSampleMessages(dialogs);
    dialogs.expectMessage("Compattazione - 13 - Tipo non corrispondente");
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(lastCompaction(), "03/03/2026");
}

// A settings store that cannot be written (its file in the user's folder
// made unwritable) cannot take the date of the compaction: the failure is
// told as every failure of the compaction is, and the start goes on.
TEST_F(StartupSequenceTest, ACompactionDateThatCannotBeStoredLetsTheStartGoOn) {
    build();
    ASSERT_TRUE(QDir(settings.path()).mkpath("FP.ini"));
    expectSampleMessages(dialogs);
    dialogs.expectMessage("Compattazione - 5 - Chiamata di routine o argomento non validi");
    ASSERT_EQ(start(), Outcome::MainMenu);
    ASSERT_TRUE(g_dbKL5500 && g_dbKL5500->isOpen());
    EXPECT_FALSE(QFile::exists(program.folder() + "/C_KL5500.mdb"));
    dialogs.verify();
}

// A compaction that succeeded with no room left for the store's file: the
// full disk is told, not a faulty call, and the start goes on with the
// compacted database open.
TEST_F(StartupSequenceTest, ACompactionDateOnAFullDiskIsToldAsAFullDisk) {
    build();
    // The store's file larger than any file the compaction writes, so that
    // only it meets the limit.
    const QFileInfoList databases = QDir(program.folder()).entryInfoList({"kl5500.mdb"}, QDir::Files);
    ASSERT_EQ(databases.size(), 1);
    const qint64 database = databases.first().size();
    ASSERT_GT(database, 0);
    const qint64 limite = 2 * database + 65536;
    kl::SaveSetting("FP", "Riempimento", "X", QString(limite + 65536, u'x'));
    QFile store(settings.path() + "/FP.ini");
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    expectSampleMessages(dialogs);
    dialogs.expectMessage("Compattazione - 61 - Disco pieno");
    {
        kl::test::FileSizeLimit full{rlim_t(limite)};
        ASSERT_EQ(start(), Outcome::MainMenu);
    }
    dialogs.verify();
    ASSERT_TRUE(g_dbKL5500 && g_dbKL5500->isOpen());
    EXPECT_FALSE(QFile::exists(program.folder() + "/C_KL5500.mdb"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.readAll(), before);
}

// The date of the last compaction is read as the program reads every date
// text: one-digit days and months, two-digit years and dashes are dates
// too, so a date of today skips the compaction and an older one runs it,
// with no message either way.
TEST_F(StartupSequenceTest, TheLastCompactionDateIsReadInEveryShortForm) {
    build();
    const struct {
        const char* stored;
        bool compacts;
    } cases[] = {{"2-3-26", false}, {"2/3/2026", false}, {"1/1/99", true}, {"01-01-1990", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        kl::SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", c.stored);
        expectSampleMessages(dialogs);
        ASSERT_EQ(start(), Outcome::MainMenu);
        EXPECT_EQ(lastCompaction(), c.compacts ? QStringLiteral("02/03/2026") : QString::fromLatin1(c.stored));
        dialogs.verify();
        closeWindows();
    }
}

// The totals of the consuntivo, as text.
QStringList consuntivoTotals() {
    QStringList totals;
    const auto rs =
        g_dbKL5500->openRecordset("SELECT Totale_Spesa_Euro FROM Consuntivi ORDER BY IdAttivita, Cod_Gruppo_M",
                                  kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) totals << kl::CStr(rs->field(0));
    return totals;
}

void writePatchMarker(const ProgramFolderBuilder& program) {
    QFile marker(program.folder() + "/ApplicaPatch.log");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("Aggiornamento\r\n");
}

// A patch's marker: the maturati and the euro totals are recalculated once,
// then the marker is gone and the next start leaves the totals alone.
TEST_F(StartupSequenceTest, ThePatchMarkerRecalculatesOnceAndIsThenDeleted) {
    build();
    changeDatabase(program, {"INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                             "VALUES (1001, 11, 1, 10.127)",
                             "INSERT INTO TblMaturati VALUES (1001, 99, 9, 1.5)"});
    writePatchMarker(program);
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    dialogs.verify();
    EXPECT_EQ(consuntivoTotals(), QStringList{"10,13"});
    // The fixture course has no closing declaration: only its private
    // contribution's row is left.
    const auto maturati = g_dbKL5500->openRecordset("SELECT Cod_Gruppo_M FROM TblMaturati WHERE IdAttivita = 1001");
    EXPECT_EQ(kl::CStr(maturati->field(0)), "17");
    EXPECT_FALSE(QFile::exists(program.folder() + "/ApplicaPatch.log"));

    closeWindows();
    changeDatabase(program, {"UPDATE Consuntivi SET Totale_Spesa_Euro = 10.127"});
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(consuntivoTotals(), QStringList{"10,127"});
}

// The formatting fails: the start stops with its blocking error, nothing of
// the formatting is kept and the marker stays, so the next start does it.
TEST_F(StartupSequenceTest, AFailedFormattingKeepsTheMarkerForTheNextStart) {
    build();
    changeDatabase(program, {"INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                             "VALUES (1001, 11, 1, 10.127)"});
    writePatchMarker(program);
    {
        expectSampleMessages(dialogs);
        dialogs.expectMessageContaining("Sè è verificato il seguente errore bloccante: \r\n3035\r\n")
            .withIcon(kl::Icon::Critical);
        kl::db::StatementFailure failure("UPDATE Riconosciuti SET Totale_Spesa_Euro", 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(start(), Outcome::Stopped);
        EXPECT_TRUE(failure.fired());
        dialogs.verify();
    }
    EXPECT_EQ(consuntivoTotals(), QStringList{"10,127"});
    EXPECT_TRUE(QFile::exists(program.folder() + "/ApplicaPatch.log"));

    closeWindows();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(consuntivoTotals(), QStringList{"10,13"});
    EXPECT_FALSE(QFile::exists(program.folder() + "/ApplicaPatch.log"));
}

// Rows C13 to C15 in the start: the reduction, then the markings (the 2-2005
// dossier without its items is marked), then the list of what is left (the
// 5-2004 dossier, never marked automatically), its notices and the question.
TEST_F(StartupSequenceTest, TheDossiersLeftUnmarkedAreListedAfterTheMarkings) {
    build();
    QStringList courses;
    for (const auto& [id, pratica, codDiret, anno] :
         {std::tuple{2001, "2005/1", 2, "2005"}, std::tuple{2002, "2004/1", 5, "2004"}})
        courses << QStringLiteral(
                       "INSERT INTO Corsi (IdAttivita, NumPratica, CodDiret, AnnGest, TipoAttivita, "
                       "DecurtazioneParametro, RegoleDecurtParam, TipoRapporto, RendicontoTrasmesso, "
                       "ConteggioContrPrivato) VALUES (%1, '%2', %3, '%4', 'C', 'S', '', '01', False, "
                       "99)")
                       .arg(id)
                       .arg(pratica)
                       .arg(codDiret)
                       .arg(anno);
    changeDatabase(program, courses);
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("effettuato in occasione dell'aggiornamento alle versioni '5.8.0'")
        .withTitle(QStringLiteral("AVVISO IMPORTANTE - versione ") + testoVersione(versioneProgramma()));
    dialogs
        .expectMessageContaining(
            "(l'elenco potrebbe risultare troncato nel caso in cui fosse particolarmente "
            "lungo.)\r\n\r\n\r\n5 - 2004 - 2004/1")
        .withButtons(kl::Buttons::Ok);
    dialogs.expectMessageContaining("Si desidera visualizzare il promemoria")
        .withTitle("Elenco delle pratiche che è necessario riscaricare.")
        .answer(kl::Answer::No);
    ASSERT_EQ(start(), Outcome::MainMenu);
    dialogs.verify();
    EXPECT_FALSE(dialogs.messages().join("|").contains("2005/1"));
    const auto rs = g_dbKL5500->openRecordset("SELECT RegoleDecurtParam FROM Corsi WHERE IdAttivita = 2001");
    EXPECT_EQ(kl::CStr(rs->field(0)), "5.8.5.");
}

// The INI file as lines, and rewritten from lines.
QStringList iniLines(const ProgramFolderBuilder& program) {
    QFile f(program.iniPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll()).split(QRegularExpression("\r?\n"));
}
void writeIniLines(const ProgramFolderBuilder& program, const QStringList& lines) {
    QFile f(program.iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join("\r\n").toLatin1());
}
QStringList withoutLinesContaining(QStringList lines, const QStringList& parts) {
    lines.removeIf([&](const QString& l) {
        for (const QString& p : parts)
            if (l.contains(p)) return true;
        return false;
    });
    return lines;
}

// The service keys of newer versions are added after their anchors only
// when no line mentions them; an INI that has them is left byte for byte.
TEST_F(StartupSequenceTest, TheServiceKeysAreAddedAfterTheirAnchorsOnlyWhenMissing) {
    build();
    QFile ini(program.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray installed = ini.readAll();
    ini.close();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), installed);
    ini.close();
    closeWindows();

    writeIniLines(program, withoutLinesContaining(iniLines(program), {"DATICOMMITTENTI", "CALCOLACOFINANZIAMENTO"}));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    const QStringList lines = iniLines(program);
    const qsizetype anchor = lines.indexOf(QRegularExpression("RATASALDO=.*"));
    ASSERT_GE(anchor, 0);
    EXPECT_EQ(lines.value(anchor + 1),
              "DATICOMMITTENTI=http://servizi.regione.example/dud/procedure-sw/KL5500/serKL5500_Committenti.jsp");
    EXPECT_EQ(lines.value(anchor + 2),
              "CALCOLACOFINANZIAMENTO=http://servizi.regione.example/dud/procedure-sw/"
              "KL5500/serKL5500_CalcolaCofinanziamento.jsp");
    closeWindows();

    // Without the anchor neither key is added.
    writeIniLines(program, withoutLinesContaining(iniLines(program),
                                                  {"RATASALDO", "DATICOMMITTENTI", "CALCOLACOFINANZIAMENTO"}));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_TRUE(withoutLinesContaining(iniLines(program), {"DATICOMMITTENTI", "CALCOLACOFINANZIAMENTO"}) ==
                iniLines(program));
}

// The program and settings folders on a file system that refuses links,
// unnamed temporary files and every change of permissions (FAT, some
// network shares): a start over an older KL5500.ini adds its keys, the
// first start of the day compacts and stores the date, with no message but
// the sample data's, and leaves nothing of its work beside the files.
TEST_F(StartupSequenceTest, AStartOnAFileSystemThatRefusesLinksAndPermissionsAddsTheKeysAndCompacts) {
    build();
    kl::SaveSetting("FP", "Viduv Koral55", "Data_Ultima_Compattazione", "01/03/2026");
    writeIniLines(program, withoutLinesContaining(iniLines(program), {"DATICOMMITTENTI", "CALCOLACOFINANZIAMENTO"}));
    expectSampleMessages(dialogs);
    {
        const kl::test::RefusingFileSystem fat;
        ASSERT_EQ(start(), Outcome::MainMenu);
    }
    dialogs.verify();
    EXPECT_EQ(lastCompaction(), "02/03/2026");
    const QStringList lines = iniLines(program);
    EXPECT_GE(lines.indexOf(QRegularExpression("DATICOMMITTENTI=.*")), 0);
    EXPECT_GE(lines.indexOf(QRegularExpression("CALCOLACOFINANZIAMENTO=.*")), 0);
    ASSERT_TRUE(g_dbKL5500 && g_dbKL5500->isOpen());
    EXPECT_FALSE(g_dbKL5500->openRecordset("SELECT * FROM Impostazioni")->eof());
    closeWindows();
    // The program's hold of its folder goes with the program's end.
    RilasciaCartellaProgramma();
    for (const QString& f : QDir(program.folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(f.contains(".kl-") || f.endsWith(".lock") || f.startsWith("KL5500NEW") ||
                     f.startsWith("KL5500INI"))
            << f.toStdString();
    EXPECT_EQ(QDir(settings.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"FP.ini"});
}

TEST_F(StartupSequenceTest, TheSecureServerAndTheTestIdentityReachAnOlderSettingsFile) {
    build();
    writeIniLines(program, withoutLinesContaining(iniLines(program), {"HOSTUPLOAD", "IDENTITATEST"}));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    const QStringList lines = iniLines(program);
    const qsizetype anchor = lines.indexOf(QRegularExpression("SERVIZIOPONTE=.*"));
    ASSERT_GE(anchor, 0);
    EXPECT_EQ(lines.value(anchor + 1), "HOSTUPLOAD=https://extranet.regione.example");
    EXPECT_EQ(lines.value(anchor + 2), "IDENTITATEST=00000000000");
}

// The partner and delegation download of a test database takes the bridge
// of "scaricoTEST": an older file gets the production one there.
TEST_F(StartupSequenceTest, TheTestBridgeReachesAnOlderSettingsFile) {
    build();
    QStringList lines = iniLines(program);
    const qsizetype sezione = lines.indexOf("[scaricoTEST]");
    ASSERT_GE(sezione, 0);
    ASSERT_TRUE(lines.value(sezione + 1).startsWith("SERVIZIOPONTE="));
    lines.removeAt(sezione + 1);
    writeIniLines(program, lines);
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    const QString produzione = program.setting("CONNESSIONE", "SERVIZIOPONTE");
    ASSERT_FALSE(produzione.isEmpty());
    EXPECT_EQ(program.setting("scaricoTEST", "SERVIZIOPONTE"), produzione);
}

TEST_F(StartupSequenceTest, TheAuditorRequestPagesReachAnOlderSettingsFile) {
    build();
    writeIniLines(program, withoutLinesContaining(iniLines(program), {"RICHIESTAREVISORE", "ESTRAIDATAREVISORE"}));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    const QStringList lines = iniLines(program);
    const qsizetype anchor = lines.indexOf(QRegularExpression("SERVIZIOPONTE=.*"));
    ASSERT_GE(anchor, 0);
    EXPECT_EQ(lines.value(anchor + 1),
              "RICHIESTAREVISORE=http://servizi.regione.example/dud/procedure-sw/KL5500/"
              "serKL5500_InviaDataRichiestaRevisore.jsp");
    EXPECT_EQ(lines.value(anchor + 2),
              "ESTRAIDATAREVISORE=http://servizi.regione.example/dud/procedure-sw/KL5500/"
              "serKL5500_EstraiDataRichiestaRevisore.jsp");
}

// The citation of the consuntivo self-declaration reaches a file without it
// and never replaces one the installation set, an empty one included.
TEST_F(StartupSequenceTest, TheRegionalLawOfTheSelfDeclarationReachesAnOlderSettingsFile) {
    build();
    writeIniLines(program, withoutLinesContaining(iniLines(program), {"STAMPA CONSUNTIVO", "LEGGEREGIONALE"}));
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(program.setting("STAMPA CONSUNTIVO", "LEGGEREGIONALE"), "L.R. n. 63/1995");

    QStringList lines = iniLines(program);
    for (QString& l : lines)
        if (l.startsWith("LEGGEREGIONALE=")) l = "LEGGEREGIONALE=";
    writeIniLines(program, lines);
    dialogs.verify();
    closeWindows();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(program.setting("STAMPA CONSUNTIVO", "LEGGEREGIONALE"), "");
}

// The provincial addressees of the R/1 front page reach a file without the
// section or without one of its keys, and never replace a name the
// installation set, an empty one included.
TEST_F(StartupSequenceTest, TheProvincesOfTheFrontPageReachAnOlderSettingsFile) {
    build();
    const QString template_ = program.setting("PROVINCE", "TO") + "|" + program.setting("PROVINCE", "AT");
    ASSERT_EQ(template_, "Torino|Asti");
    const auto without = [](QStringList lines, const QStringList& starts) {
        lines.removeIf([&](const QString& l) {
            return std::any_of(starts.begin(), starts.end(), [&](const QString& s) { return l.startsWith(s); });
        });
        return lines;
    };
    writeIniLines(program, without(iniLines(program), {"[PROVINCE]", "TO=", "AT="}));
    ASSERT_EQ(program.setting("PROVINCE", "TO"), "");
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(program.setting("PROVINCE", "TO") + "|" + program.setting("PROVINCE", "AT"), template_);

    QStringList lines = without(iniLines(program), {"TO="});
    for (QString& l : lines)
        if (l.startsWith("AT=")) l = "AT=";
    writeIniLines(program, lines);
    dialogs.verify();
    closeWindows();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    EXPECT_EQ(program.setting("PROVINCE", "TO"), "Torino");
    const QStringList after = iniLines(program);
    EXPECT_TRUE(after.contains("AT=")) << after.join('\n').toStdString();
    EXPECT_EQ(after.count("[PROVINCE]"), 1);
}

TEST_F(StartupSequenceTest, AMissingHelpPageIsOnlyReported) {
    build();
    ASSERT_TRUE(QFile::remove(program.folder() + "/resources/help/index.html"));
    dialogs.expectMessage("File di Aiuto non presente").withTitle("Imposta Aiuto").withIcon(kl::Icon::Information);
    expectSampleMessages(dialogs);
    EXPECT_EQ(start(), Outcome::MainMenu);
}

// An error inside the initialisation ends the program with its number and
// description: a bridge URL without a "/" after its host.
TEST_F(StartupSequenceTest, AnErrorOfTheInitialisationEndsTheProgram) {
    build();
    QStringList lines = iniLines(program);
    for (QString& l : lines)
        if (l.startsWith("SERVIZIOPONTE=")) l = "SERVIZIOPONTE=http://servizi.regione.example";
    writeIniLines(program, lines);
    dialogs.expectMessage("Errore  5 -> Chiamata di routine o argomento non validi")
        .withTitle("Errore di inizializzazione procedura")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_EQ(start(), Outcome::Ended);
    EXPECT_FALSE(MDI_Main::isLoaded());
}

// A first column that cannot be added ends the program with the column's
// message, after AddField's own.
TEST_F(StartupSequenceTest, AFirstColumnThatCannotBeAddedEndsTheProgram) {
    build(false);
    dialogs.expectMessageContaining("AddField - Errore ");
    dialogs
        .expectMessage(
            "Errore in aggiornamento tabella dei corsi, aggiunta del campo 'ore totali a riconosciuto'. "
            "Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    kl::db::StatementFailure failure("RiconOre", 0, 3035, kl::db::StatementFailure::Level::Engine);
    EXPECT_EQ(start(), Outcome::Ended);
}

// A window of the program shown inside the frame.
class frmFiglio : public kl::Form<frmFiglio> {
    Q_OBJECT
public:
    frmFiglio() {
        auto* label = new QLabel("Figlio", this);
        label->setObjectName("lblFiglio");
    }
};

// The frame holds the main menu and the windows opened from it; activated
// again it shows the main menu again; unloading it unloads its children
// first, the main menu's unloading ending the program.
TEST_F(StartupSequenceTest, TheFrameHoldsTheMainMenuAndTheWindowsOpenedFromIt) {
    build();
    expectSampleMessages(dialogs);
    ASSERT_EQ(start(), Outcome::MainMenu);
    MDI_Main& frame = MDI_Main::instance();
    EXPECT_EQ(frame.windowTitle(), "Dichiarazione di Spesa e Rendiconto");
    EXPECT_TRUE(frame.isWindow());
    EXPECT_FALSE(frame.mdiArea()->background().texture().isNull());
    frame.showChild(frmFiglio::instance());
    ASSERT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(frame.mdiArea()->subWindowList().back()->widget(), &frmFiglio::instance());
    EXPECT_FALSE(frmFiglio::instance().isWindow());
    EXPECT_FALSE(Main::instance().isWindow());
    frmFiglio::instance().unload();
    Main::instance().hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&frame, &activate);
    EXPECT_TRUE(Main::instance().isVisible());

    frame.showChild(frmFiglio::instance());
    EXPECT_THROW(frame.unload(), kl::ProgramEnded);
    EXPECT_FALSE(frmFiglio::isLoaded());
    EXPECT_FALSE(Main::isLoaded());
}

// A menu that cannot load (a display option stored as a text that is no
// number) is reported, and the frame keeps the normal pointer.
TEST_F(StartupSequenceTest, AMenuThatCannotLoadLeavesTheNormalPointer) {
    build();
    kl::SaveSetting("FP", "KL5500", "OptSottolinea", "abc");
    expectSampleMessages(dialogs);
    dialogs.expectMessageContaining("13 - Tipo non corrispondente");
    start();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&MDI_Main::instance(), &activate);
    EXPECT_FALSE(Main::isLoaded());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    dialogs.verify();
}

// The start-up window's controls, as the steps and loaders address them.
TEST(Avvio, TheControlsOfTheStartUpWindow) {
    Avvio& w = Avvio::instance();
    EXPECT_EQ(w.windowTitle(), "DICHIARAZIONE DI SPESA - Avvio");
    const QList<QPair<const char*, const char*>> etichette{{"lblTitolo", "PREIMPOSTAZIONE CRITERI"},
                                                           {"Label4", "Attendere ...."},
                                                           {"Panel_Attesa", "Controllo dati in corso..."},
                                                           {"Label2", "file:"},
                                                           {"Label3", "tabella:"},
                                                           {"Label6", "record   n° :"}};
    for (const auto& [nome, testo] : etichette) EXPECT_EQ(w.control<QLabel>(nome)->text(), testo) << nome;
    EXPECT_EQ(w.control<QLabel>("lblFile"), w.lblFile);
    EXPECT_EQ(w.control<QProgressBar>("pbCaricaDB"), w.pbCaricaDB);
    EXPECT_TRUE(w.txtCopiaVX7310->isHidden());
    EXPECT_TRUE(w.txtCopiaKL5500->isHidden());
    w.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SplashScreen, PlaysTenPicturesAQuarterOfASecondApartAndNamesTheRunMode) {
    kl::ManualClock clock;
    kl::ScopedClock useClock(clock);
    g_ModoEsecuzione = "FUNZIONARIO";
    SplashScreen& splash = SplashScreen::instance();
    EXPECT_TRUE(splash.control<QLabel>("lblVersione")->text().endsWith(" mod. FUNZIONARIO"));
    const qint64 before = clock.monotonicMs();
    splash.animazione();
    EXPECT_EQ(splash.immagineMostrata(), 10);
    // The pictures are the picture library's, the last one shown last.
    EXPECT_EQ(splash.control<QLabel>("Picture_Banconota")->pixmap().toImage(),
              Immagini::instance().immagine("Banconota10").toImage());
    EXPECT_GE(clock.monotonicMs() - before, 2750);
    EXPECT_LT(clock.monotonicMs() - before, 2900);
    splash.unload();
    g_ModoEsecuzione.clear();
    EXPECT_FALSE(SplashScreen::instance().control<QLabel>("lblVersione")->text().contains("mod."));
    SplashScreen::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The splash's pictures are played on the screen: at every turn of its
// animation the platform shows the window, from the first picture to the
// last, at the program's pace and at the walks' (no time between them).
TEST(SplashScreen, PlaysItsPicturesWhileTheWindowIsOnTheScreen) {
    for (const qint64 pictureTime : {qint64(250), qint64(0)}) {
        SCOPED_TRACE(pictureTime);
        kl::ManualClock clock;
        kl::ScopedClock useClock(clock);
        SplashScreen::setPictureTimeForTests(pictureTime);
        SplashScreen& splash = SplashScreen::instance();
        // Looked at whenever the animation yields: the picture shown then
        // and whether the window was on the screen.
        QList<std::pair<int, bool>> seen;
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            const QWindow* native = splash.windowHandle();
            if (splash.immagineMostrata() > 0) seen.append({splash.immagineMostrata(), native && native->isExposed()});
        });
        look.start();
        splash.showModeless();
        look.stop();
        EXPECT_EQ(splash.immagineMostrata(), 10);
        QList<int> pictures;
        for (const auto& [picture, onScreen] : seen) {
            EXPECT_TRUE(onScreen) << "picture " << picture;
            if (!pictures.contains(picture)) pictures.append(picture);
        }
        EXPECT_EQ(pictures, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        splash.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SplashScreen::setPictureTimeForTests(250);
}

}  // namespace

#include "StartupSequenceTest.moc"
