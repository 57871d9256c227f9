#include "DbTestSupport.h"

#include "platform/db/DatabaseFiles.h"
#include "platform/jetsql/TextCompare.h"
#include "support/OtherProgramOnFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sqlite3.h>

#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;
using kl::test::FileSizeLimit;
using kl::test::OtherProgramInWal;

namespace {

class WholeFileTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb("KL5500.mdb", "pwd");
        makeCorsi(*db);
        db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
    }

    int rowsIn(const QString& file, const QString& password = "pwd") {
        auto other = Database::open(file, OpenOptions::sharedWith(password));
        return int(other->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue());
    }

    QStringList filesHere() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    QByteArray bytesOf(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Rows inserted in one transaction, so that the file spans many pages.
    void addRows(int from, int to) {
        db->beginTrans();
        for (int i = from; i < to; ++i)
            db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (%1, 'P%1', '%2')")
                            .arg(i)
                            .arg(QString(40, QChar(u'a' + i % 26))),
                        kl::FailOnError);
        db->commitTrans();
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(WholeFileTest, CloseCopyReplaceReopen) {
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("Kl5500.old"));
    db->reopen();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    db->close();
    EXPECT_EQ(rowsIn(path("Kl5500.old")), 1);

    kl::restoreDatabase(path("Kl5500.old"), path("KL5500.mdb"));
    db->reopen();
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue(), 1);
    EXPECT_TRUE(db->tableDefs()["Corsi"]->indexes().contains("PrimaryKey"));
}

TEST_F(WholeFileTest, FailedRestoreLeavesThePreviousFile) {
    db->close();
    QFile broken(path("backup.001"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(8192, 'z'));
    broken.close();
    const QStringList before = filesHere();
    EXPECT_NE(errorOf([&] { kl::restoreDatabase(path("backup.001"), path("KL5500.mdb")); }), 0);
    EXPECT_EQ(filesHere(), before) << "no temporary file is left";
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 1);
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("none.mdb"), path("KL5500.mdb")); }), 3024);
}

TEST_F(WholeFileTest, RestoreRefusesAFileStillOpen) {
    kl::copyDatabase(path("KL5500.mdb"), path("copy.mdb"));
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("copy.mdb"), path("KL5500.mdb")); }), 3045);
    EXPECT_TRUE(db->isOpen());
}

TEST_F(WholeFileTest, CompactionMakesANewFileThatKeepsThePassword) {
    db->execute("DELETE * FROM Corsi", kl::FailOnError);
    db->close();
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "bad"); }), 3031);
    EXPECT_FALSE(QFile::exists(path("C_KL5500.mdb")));
    kl::repairDatabase(path("KL5500.mdb"), "pwd");
    kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "pwd");
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "pwd"); }), 3204);
    EXPECT_EQ(errorOf([&] { Database::open(path("C_KL5500.mdb"), OpenOptions::sharedWith("x")); }), 3031);
    auto compacted = Database::open(path("C_KL5500.mdb"), OpenOptions::sharedWith("pwd"));
    EXPECT_TRUE(compacted->tableDefs().contains("Corsi"));
}

TEST_F(WholeFileTest, CompactionAndRestoreNeedTheFileFreeOfOtherProcesses) {
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("copy.mdb"));
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        char c = 0;
        auto other = Database::open(path("KL5500.mdb"), OpenOptions::sharedWith("pwd"));
        write(fromChild[1], "r", 1);
        read(toChild[0], &c, 1);
        _exit(0);
    }
    char ready = 0;
    ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C.mdb"), "pwd"); }), 3356);
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("copy.mdb"), path("KL5500.mdb")); }), 3356);
    write(toChild[1], "q", 1);
    waitpid(pid, nullptr, 0);
}

// Keys on text columns are in the engine's letter-case-blind order; the copy
// and the restore check the file through that order.
TEST_F(WholeFileTest, ADatabaseWithTextKeysIsCopiedAndRestored) {
    db->execute("CREATE TABLE Comuni (CodComune TEXT(6) CONSTRAINT PrimaryKey PRIMARY KEY, Denominazione TEXT(40))",
                kl::FailOnError);
    db->execute("INSERT INTO Comuni VALUES ('a001', 'Arezzo')", kl::FailOnError);
    db->execute("INSERT INTO Comuni VALUES ('B002', 'Bibbiena')", kl::FailOnError);
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    kl::restoreDatabase(path("KL5500.bak"), path("KL5500.mdb"));
    db->reopen();
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Comuni")->field(0).integerValue(), 2);
}

// A backup cut short (its header counting pages the file no longer holds)
// opens, but is not a whole database: the restore refuses it and leaves the
// previous file; and a copy taken while this process has rows not yet
// committed holds the committed ones only.
TEST_F(WholeFileTest, ACopyIsTheCommittedDatabaseWholeOrRefused) {
    for (int i = 2; i < 400; ++i)
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P%1')").arg(i),
                    kl::FailOnError);
    db->beginTrans();
    db->execute("DELETE * FROM Corsi", kl::FailOnError);
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    db->rollback();
    db->close();
    EXPECT_EQ(rowsIn(path("KL5500.bak")), 399);

    QFile cut(path("KL5500.bak"));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    EXPECT_NE(errorOf([&] { kl::restoreDatabase(path("KL5500.bak"), path("KL5500.mdb")); }), 0);
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 399);
}

namespace {

// Runs SQL in a program of its own (SQLite's shell, without a busy timeout),
// which holds none of this process's locks: its error output, empty when
// every statement ran.
QString sqliteShell(const QString& file, const QString& sql) {
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), file, sql});
    if (!shell.waitForFinished(30000)) return QStringLiteral("the shell did not end");
    const QString errors = QString::fromUtf8(shell.readAllStandardError()).trimmed();
    return shell.exitCode() == 0 ? errors : errors + QStringLiteral(" (exit %1)").arg(shell.exitCode());
}

// The rows of `table`, read by SQLite alone (no catalogue of the layer).
qint64 sqliteCount(const QString& file, const char* table) {
    sqlite3* db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            rows = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

}  // namespace

// A source that is not a whole database (a page in the middle overwritten,
// a file cut inside its last page, the first 50 bytes of a database, an
// empty file) is neither copied nor restored: 3049, and the copy or the
// database that was there stays as it was, with no temporary file left.
TEST_F(WholeFileTest, ADamagedSourceIsRefusedAndTheDestinationKept) {
    addRows(2, 1200);
    db->close();
    const QByteArray good = bytesOf(path("KL5500.mdb"));
    const int pageSize = (uchar(good[16]) << 8) | uchar(good[17]);
    ASSERT_GT(good.size() / pageSize, 20);
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"page in the middle overwritten", QByteArray(good).replace(qsizetype(good.size() / pageSize / 2) * pageSize,
                                                                    pageSize, QByteArray(pageSize, '\x5a'))},
        {"cut inside its last page", good.left(good.size() - 100)},
        {"a 50-byte stub", good.left(50)},
        {"empty", QByteArray()},
    };
    QFile::copy(path("KL5500.mdb"), path("backup.001"));
    const QByteArray previousCopy = bytesOf(path("backup.001"));
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        QFile source(path("damaged.mdb"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write(d.bytes);
        source.close();
        const QStringList before = filesHere();
        EXPECT_EQ(errorOf([&] { kl::copyDatabase(path("damaged.mdb"), path("backup.001")); }), 3049);
        EXPECT_TRUE(bytesOf(path("backup.001")) == previousCopy) << "the previous copy is kept";
        EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("damaged.mdb"), path("KL5500.mdb")); }), 3049);
        EXPECT_TRUE(bytesOf(path("KL5500.mdb")) == good) << "the database is kept";
        EXPECT_EQ(filesHere(), before);
    }
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 1199);
}

// Another program may leave a file in WAL mode, its last commits only in its
// -wal file: the copy and the restore hold every committed row, and are
// files of their own (no -wal or -shm beside them, before or after they are
// read).
TEST_F(WholeFileTest, AWalSourceIsCopiedWithTheCommitsOfItsWal) {
    db->close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("KL5500.mdb")).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE Ricevute (n);"
                           "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 1001)"
                           " INSERT INTO Ricevute SELECT n FROM c",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(QFile::exists(path("KL5500.mdb-wal")));
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    kl::restoreDatabase(path("KL5500.mdb"), path("restored.mdb"));
    for (const char* file : {"KL5500.bak", "restored.mdb"}) {
        SCOPED_TRACE(file);
        const QStringList beside = {QString::fromLatin1(file) + "-wal", QString::fromLatin1(file) + "-shm"};
        for (const QString& f : beside) EXPECT_FALSE(QFile::exists(path(f))) << f.toStdString();
        EXPECT_EQ(sqliteCount(path(file), "Ricevute"), 1001);
        EXPECT_EQ(rowsIn(path(file)), 1);
        for (const QString& f : beside) EXPECT_FALSE(QFile::exists(path(f))) << f.toStdString() << " once read";
    }
    EXPECT_FALSE(QFile::exists(path("KL5500.bak.kl-tmp-wal")));
    sqlite3_close(other);
}

// SQLite reads the commits of a -wal beside a file whatever mode the file's
// header says (left so by a program that ended mid-way, or by a file put
// back under a -wal): the copy and the restore hold them too.
TEST_F(WholeFileTest, TheCommitsOfAWalBesideAFileWithARollbackHeaderAreCopied) {
    db->close();
    const QString live = path("KL5500.mdb");
    {
        const OtherProgramInWal other(live, false);
        ASSERT_TRUE(other.ok());
    }
    {
        QFile f(live);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(18));
        f.write("\x01\x01", 2);
    }
    ASSERT_TRUE(QFile::exists(live + "-wal"));
    ASSERT_EQ(sqliteCount(live, "Altrui"), 500) << "SQLite reads the commits of the -wal";
    kl::copyDatabase(live, path("KL5500.bak"));
    kl::restoreDatabase(live, path("restored.mdb"));
    for (const char* file : {"KL5500.bak", "restored.mdb"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(sqliteCount(path(file), "Altrui"), 500);
        EXPECT_EQ(rowsIn(path(file)), 1);
        EXPECT_FALSE(QFile::exists(path(file) + "-wal"));
    }
}

// A copy taken while this process holds a transaction on the source leaves
// this process's locks on it: another program cannot write under the
// transaction, whose commit then goes through; the copy holds the committed
// rows only.
TEST_F(WholeFileTest, ACopyInsideATransactionKeepsOtherProgramsOut) {
    db->beginTrans();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    const QString other = sqliteShell(path("KL5500.mdb"),
                                      "BEGIN IMMEDIATE; CREATE TABLE Altro (n); INSERT INTO Altro VALUES (1); COMMIT;");
    EXPECT_TRUE(other.contains("database is locked")) << other.toStdString();
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), 0);
    db->close();
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 2);
    EXPECT_EQ(sqliteCount(path("KL5500.mdb"), "Altro"), -1) << "the other program's table is not there";
    EXPECT_EQ(rowsIn(path("KL5500.bak")), 1);
}

namespace {}  // namespace

// A copy that the disk has no room for is told as such (3026 "Spazio su
// disco insufficiente."), whichever way the source is read; what was there
// stays, and no temporary file is left.
TEST_F(WholeFileTest, ACopyIntoAFullDiskIsToldAsSuch) {
    addRows(2, 1200);
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("backup.002"));
    const QByteArray previousCopy = bytesOf(path("backup.002"));
    const QByteArray database = bytesOf(path("KL5500.mdb"));
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL source" : "rollback-journal source");
        sqlite3* other = nullptr;
        if (wal) {
            ASSERT_EQ(sqlite3_open(QFile::encodeName(path("KL5500.mdb")).constData(), &other), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(other,
                                   "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE Ricevute (n)",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        const QStringList before = filesHere();
        {
            const FileSizeLimit limit(qMax<rlim_t>(64 * 1024, rlim_t(database.size() / 4)));
            EXPECT_EQ(errorOf([&] { kl::copyDatabase(path("KL5500.mdb"), path("backup.002")); }), 3026);
            if (!wal) {
                EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("backup.002"), path("KL5500.mdb")); }), 3026);
            }
        }
        EXPECT_TRUE(bytesOf(path("backup.002")) == previousCopy) << "the previous copy is kept";
        EXPECT_EQ(filesHere(), before);
        sqlite3_close(other);
    }
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 1199);
}

namespace {

// SQLite's own check of a file, read alone: "ok" for a whole database.
QString quickCheck(const QString& file) {
    sqlite3* db = nullptr;
    QString result = QStringLiteral("cannot open");
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        kl::jet::registerCollation(db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            result = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

void overwritePage(const QString& file, qint64 page, int pageSize) {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return;
    f.seek(page * pageSize);
    f.write(QByteArray(pageSize, '\x5a'));
}

// The program's copies and restores of whole database files, by what each
// does with them.
enum class Use {
    SafetyCopy,           // the live file copied before work on it
    Restore,              // a copy put back over the live file
    SetAsideRestore,      // the live file set aside, then a copy put back over it, by renames
    SetAsideCopyRestore,  // the same by copies: the copy stays
    Move,                 // a copy moved to another name, replacing what was there
};

// Every caller of the whole-file copy and restore, by its use.
const struct {
    const char* caller;
    Use use;
} kCallers[] = {
    {"AggiungiCampi: copy before the fields are added", Use::SafetyCopy},
    {"AggiungiCampi: copy put back when adding fails", Use::Restore},
    {"upgrade takeSafetyCopy", Use::SafetyCopy},
    {"upgrade restoreSafetyCopy", Use::Restore},
    {"UnfinishedRunRestore", Use::Restore},
    {"Compattazione: the compacted copy over the database", Use::Restore},
    {"ConsuntivoCompanyAlignment", Use::SafetyCopy},
    {"CreaCopiaBackUp", Use::SafetyCopy},
    {"CaricaPraticaScaricata: Kl5500.old", Use::SafetyCopy},
    {"CaricaPraticaScaricata: failed load, BAD\\kl5500.bad and Kl5500.old back", Use::SetAsideRestore},
    {"EseguiBackup: the checked copy that is archived", Use::SafetyCopy},
    {"CopiaDiRiservaUscita", Use::SafetyCopy},
    {"EseguiRipristino without a copy kept", Use::Restore},
    {"EseguiRipristino keeping a copy in BackupDB", Use::SetAsideCopyRestore},
    {"AuditorSafetyCopies: receipts database", Use::SafetyCopy},
    {"AuditorSafetyCopies: local database", Use::SafetyCopy},
    {"RuotaCopia: the current copy to the old, the new to the current", Use::Move},
    {"caricaInUnita: kl5500.ren", Use::SafetyCopy},
    {"caricaInUnita: failed load, BAD\\kl5500.bad and kl5500.ren back", Use::SetAsideRestore},
    {"RecognisedAmountImport", Use::SafetyCopy},
    {"Crea_DB_Backup", Use::SafetyCopy},
    {"Ripristina_DB_Backup", Use::Restore},
    {"TransmittedConsuntivoDownload: receipts database", Use::SafetyCopy},
    {"TransmittedConsuntivoDownload: local database", Use::SafetyCopy},
    {"DownloadRestore", Use::Restore},
    {"ClosingDownload: receipts database", Use::SafetyCopy},
    {"ClosingDownload: local database", Use::SafetyCopy},
    {"CreaBackupVX7310: the CIF realignment's copy of the receipts database", Use::SafetyCopy},
    {"CreaCopieBackupBasiDati: receipts database", Use::SafetyCopy},
    {"CreaCopieBackupBasiDati: local database", Use::SafetyCopy},
    {"ripristinaDDBB: local database", Use::Restore},
    {"ripristinaDDBB: receipts database", Use::Restore},
    {"RipristinaBackUpVX7310: the CIF realignment's BAD\\KL5500<date>_TenutaDoc.mdb and the backup back",
     Use::SetAsideCopyRestore},
};

// The states of the files an operation meets.
enum class State {
    Sound,
    LiveDamaged,
    CopyDamaged,
    WalOfCommitsBesideTarget,
    TargetHeldByAnotherProgram,
    DiskFull,
    LiveAbsent,
    WalOfCommitsBesideCopy,
};

// What a file is after the operation. A file moved with a -wal beside it
// is moved as one file: the commits of its -wal are written into it first.
enum class Is { Kept, TheLiveBefore, TheCopyBefore, TheCopyWithItsWal, Absent };

}  // namespace

// Each use of the whole-file operations in every state of the files it
// meets ends with the good copy in place, the damaged file set aside, or a
// refusal that replaced nothing and says why. A -wal left beside a target by
// another program holds commits of the file being replaced: they never reach
// the file put in its place.
TEST_F(WholeFileTest, EveryCallerEndsWithTheGoodFileOrRefusesReplacingNothing) {
    addRows(2, 1200);
    db->close();
    const QString live = path("KL5500.mdb");
    const QString copy = path("Kl5500.old");
    const QString aside = path("BAD/kl5500.bad");
    QDir().mkpath(path("BAD"));
    const QByteArray liveBefore = bytesOf(live);
    kl::copyDatabase(live, copy);
    const int pageSize = (uchar(liveBefore[16]) << 8) | uchar(liveBefore[17]);
    const qint64 pages = liveBefore.size() / pageSize;

    const struct {
        Use use;
        State state;
        int error;
        Is live, copy, aside;
    } cases[] = {
        {Use::SafetyCopy, State::Sound, 0, Is::Kept, Is::TheLiveBefore, Is::Absent},
        {Use::SafetyCopy, State::LiveDamaged, 3049, Is::Kept, Is::Kept, Is::Absent},
        {Use::SafetyCopy, State::CopyDamaged, 0, Is::Kept, Is::TheLiveBefore, Is::Absent},
        {Use::SafetyCopy, State::WalOfCommitsBesideTarget, 0, Is::Kept, Is::TheLiveBefore, Is::Absent},
        {Use::SafetyCopy, State::TargetHeldByAnotherProgram, 3356, Is::Kept, Is::Kept, Is::Absent},
        {Use::SafetyCopy, State::DiskFull, 3026, Is::Kept, Is::Kept, Is::Absent},
        {Use::Restore, State::Sound, 0, Is::TheCopyBefore, Is::Kept, Is::Absent},
        {Use::Restore, State::LiveDamaged, 0, Is::TheCopyBefore, Is::Kept, Is::Absent},
        {Use::Restore, State::CopyDamaged, 3049, Is::Kept, Is::Kept, Is::Absent},
        {Use::Restore, State::WalOfCommitsBesideTarget, 0, Is::TheCopyBefore, Is::Kept, Is::Absent},
        {Use::Restore, State::TargetHeldByAnotherProgram, 3356, Is::Kept, Is::Kept, Is::Absent},
        {Use::Restore, State::DiskFull, 3026, Is::Kept, Is::Kept, Is::Absent},
        {Use::SafetyCopy, State::LiveAbsent, 3024, Is::Absent, Is::Kept, Is::Absent},
        {Use::Restore, State::LiveAbsent, 0, Is::TheCopyBefore, Is::Kept, Is::Absent},
        // The copy goes back by renames: it is used up, and no room is
        // needed. A damaged copy is refused before anything is set aside.
        {Use::SetAsideRestore, State::Sound, 0, Is::TheCopyBefore, Is::Absent, Is::TheLiveBefore},
        {Use::SetAsideRestore, State::LiveDamaged, 0, Is::TheCopyBefore, Is::Absent, Is::TheLiveBefore},
        {Use::SetAsideRestore, State::CopyDamaged, 3049, Is::Kept, Is::Kept, Is::Absent},
        {Use::SetAsideRestore, State::WalOfCommitsBesideTarget, 0, Is::TheCopyBefore, Is::Absent, Is::TheLiveBefore},
        {Use::SetAsideRestore, State::TargetHeldByAnotherProgram, 3356, Is::Kept, Is::Kept, Is::Absent},
        {Use::SetAsideRestore, State::DiskFull, 0, Is::TheCopyBefore, Is::Absent, Is::TheLiveBefore},
        {Use::SetAsideRestore, State::LiveAbsent, 0, Is::TheCopyBefore, Is::Absent, Is::Absent},
        {Use::SetAsideCopyRestore, State::Sound, 0, Is::TheCopyBefore, Is::Kept, Is::TheLiveBefore},
        {Use::SetAsideCopyRestore, State::LiveDamaged, 0, Is::TheCopyBefore, Is::Kept, Is::TheLiveBefore},
        // The damaged copy is refused once the live file is set aside: the
        // live file stays, and so does the file set aside.
        {Use::SetAsideCopyRestore, State::CopyDamaged, 3049, Is::Kept, Is::Kept, Is::TheLiveBefore},
        {Use::SetAsideCopyRestore, State::WalOfCommitsBesideTarget, 0, Is::TheCopyBefore, Is::Kept, Is::TheLiveBefore},
        {Use::SetAsideCopyRestore, State::TargetHeldByAnotherProgram, 3356, Is::Kept, Is::Kept, Is::Absent},
        {Use::SetAsideCopyRestore, State::DiskFull, 3026, Is::Kept, Is::Kept, Is::Absent},
        // The copy moved to the name of the file set aside here: what is
        // beside each file goes with it.
        {Use::Move, State::Sound, 0, Is::Kept, Is::Absent, Is::TheCopyBefore},
        {Use::Move, State::CopyDamaged, 0, Is::Kept, Is::Absent, Is::TheCopyBefore},
        {Use::Move, State::WalOfCommitsBesideTarget, 0, Is::Kept, Is::Absent, Is::TheCopyBefore},
        {Use::Move, State::WalOfCommitsBesideCopy, 0, Is::Kept, Is::Absent, Is::TheCopyWithItsWal},
        {Use::Move, State::TargetHeldByAnotherProgram, 3356, Is::Kept, Is::Kept, Is::Kept},
        {Use::Move, State::DiskFull, 0, Is::Kept, Is::Absent, Is::TheCopyBefore},
    };
    for (const auto& c : cases) {
        QStringList callers;
        for (const auto& k : kCallers)
            if (k.use == c.use) callers << QString::fromLatin1(k.caller);
        SCOPED_TRACE(QStringLiteral("state %1 met by %2")
                         .arg(int(c.state))
                         .arg(callers.join(QStringLiteral("; ")))
                         .toStdString());
        for (const QString& f : QDir(path("BAD")).entryList(QDir::Files)) QFile::remove(path("BAD/" + f));
        QFile::remove(live);
        {
            QFile f(live);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(liveBefore);
        }
        QFile::remove(copy);
        kl::copyDatabase(live, copy);
        // The copy and the live file differ: the copy has a row less.
        {
            auto changed = Database::open(copy, OpenOptions::exclusiveWith("pwd"));
            changed->execute("DELETE * FROM Corsi WHERE IdAttivita = 2", kl::FailOnError);
        }
        const int copyRows = rowsIn(copy);
        const QString target = c.use == Use::SafetyCopy ? copy : c.use == Use::Move ? aside : live;
        std::unique_ptr<OtherProgramInWal> other;
        switch (c.state) {
        case State::LiveDamaged: overwritePage(live, pages / 2, pageSize); break;
        case State::CopyDamaged: overwritePage(copy, pages / 2, pageSize); break;
        case State::LiveAbsent: QFile::remove(live); break;
        case State::WalOfCommitsBesideCopy:
            other = std::make_unique<OtherProgramInWal>(copy, false);
            ASSERT_TRUE(QFile::exists(copy + "-wal"));
            break;
        case State::WalOfCommitsBesideTarget:
            other = std::make_unique<OtherProgramInWal>(target, false);
            ASSERT_TRUE(QFile::exists(target + "-wal"));
            break;
        case State::TargetHeldByAnotherProgram: other = std::make_unique<OtherProgramInWal>(target, true); break;
        default: break;
        }
        if (other) {
            ASSERT_TRUE(other->ok());
        }
        const QByteArray liveNow = bytesOf(live);
        const QByteArray copyNow = bytesOf(copy);
        const QByteArray asideNow = bytesOf(aside);
        int error = 0;
        {
            std::optional<FileSizeLimit> limit;
            if (c.state == State::DiskFull) limit.emplace(qMax<rlim_t>(64 * 1024, rlim_t(liveBefore.size() / 4)));
            error = errorOf([&] {
                switch (c.use) {
                case Use::SafetyCopy: kl::copyDatabase(live, copy); break;
                case Use::Restore: kl::restoreDatabase(copy, live); break;
                case Use::SetAsideRestore: kl::setAsideAndRestore(copy, live, aside); break;
                case Use::SetAsideCopyRestore:
                    kl::setDatabaseAside(live, aside);
                    kl::restoreDatabase(copy, live);
                    break;
                case Use::Move: kl::moveDatabase(copy, aside); break;
                }
            });
        }
        EXPECT_EQ(error, c.error);
        const auto expect = [&](const char* name, const QString& file, Is is, const QByteArray& before) {
            switch (is) {
            case Is::Kept: EXPECT_TRUE(bytesOf(file) == before) << name << " is kept"; break;
            case Is::TheLiveBefore: EXPECT_TRUE(bytesOf(file) == liveNow) << name << " is the live file it was"; break;
            case Is::TheCopyBefore: EXPECT_TRUE(bytesOf(file) == copyNow) << name << " is the copy"; break;
            case Is::TheCopyWithItsWal:
                EXPECT_EQ(quickCheck(file), "ok") << name;
                EXPECT_EQ(rowsIn(file), copyRows) << name << " is the copy";
                break;
            case Is::Absent: EXPECT_FALSE(QFile::exists(file)) << name << " is absent"; break;
            }
            if (is == Is::TheLiveBefore || is == Is::TheCopyBefore) {
                const bool damaged = (c.state == State::LiveDamaged && is == Is::TheLiveBefore) ||
                                     (c.state == State::CopyDamaged && is == Is::TheCopyBefore);
                if (!damaged) {
                    EXPECT_EQ(quickCheck(file), "ok") << name;
                }
                if (file == target && c.state != State::WalOfCommitsBesideCopy) {
                    EXPECT_FALSE(QFile::exists(file + "-wal")) << name << " has no -wal of the old file";
                }
            }
        };
        expect("the live file", live, c.live, liveNow);
        expect("the copy", copy, c.copy, copyNow);
        expect("the file set aside", aside, c.aside, asideNow);
        if (c.state == State::WalOfCommitsBesideTarget && c.aside == Is::TheLiveBefore) {
            EXPECT_EQ(sqliteCount(aside, "Altrui"), 500) << "the file set aside keeps the commits of its -wal";
        }
        if (c.state == State::WalOfCommitsBesideCopy) {
            EXPECT_EQ(sqliteCount(aside, "Altrui"), 500) << "the copy moved keeps the commits of its -wal";
            EXPECT_FALSE(QFile::exists(copy + "-wal")) << "nothing of the copy is left at its old name";
        }
        for (const QString& f : QDir(dir_.path()).entryList({"*.kl-tmp*"}, QDir::Files))
            ADD_FAILURE() << "left behind: " << f.toStdString();
        other.reset();
        for (const QString& f : {live, copy, aside})
            for (const char* beside : {"-wal", "-shm"}) QFile::remove(f + beside);
    }
}

// A file another program holds locked past the wait for it is in use, not
// of an unknown format: an exclusive opening is told 3356, a shared one
// 3045.
TEST_F(WholeFileTest, AnOpeningOfAFileAnotherProgramHoldsLockedIsToldAsInUse) {
    db->close();
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(release[1]);
        sqlite3* other = nullptr;
        sqlite3_open(QFile::encodeName(path("KL5500.mdb")).constData(), &other);
        const char done = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK ? 'r' : 'x';
        write(ready[1], &done, 1);
        char c = 0;
        read(release[0], &c, 1);
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    ASSERT_EQ(done, 'r');
    EXPECT_EQ(errorOf([&] { Database::open(path("KL5500.mdb"), OpenOptions::exclusiveWith("pwd")); }), 3356);
    EXPECT_EQ(errorOf([&] { Database::open(path("KL5500.mdb"), OpenOptions::sharedWith("pwd")); }), 3045);
    close(release[1]);
    waitpid(pid, nullptr, 0);
    close(ready[0]);
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 1);
}

// A source SQLite cannot read (a schema format it does not know, with or
// without a journal beside it) is refused as damaged, naming it; a file
// left in WAL mode without its -wal is copied without one appearing beside
// it.
TEST_F(WholeFileTest, ASourceSQLiteCannotReadIsToldAsDamaged) {
    db->close();
    QByteArray unknownFormat = bytesOf(path("KL5500.mdb"));
    unknownFormat[47] = 5;
    const struct {
        const char* what;
        bool journal;
    } cases[] = {{"schema format 5", false}, {"schema format 5 with a journal beside it", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile source(path("ignoto.mdb"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write(unknownFormat);
        source.close();
        if (c.journal) {
            QFile journal(path("ignoto.mdb-journal"));
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
            journal.write(QByteArray(4096, '\x01'));
        }
        try {
            kl::copyDatabase(path("ignoto.mdb"), path("copia.mdb"));
            ADD_FAILURE() << "copied";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 3049);
            EXPECT_TRUE(e.description().contains("ignoto.mdb")) << e.description().toStdString();
        }
        EXPECT_FALSE(QFile::exists(path("copia.mdb")));
        QFile::remove(path("ignoto.mdb-journal"));
    }

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path("KL5500.mdb")).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_FALSE(QFile::exists(path("KL5500.mdb-wal")));
    QStringList expected = filesHere() << "KL5500.bak";
    expected.sort();
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    EXPECT_EQ(filesHere(), expected) << "no -wal or -shm beside the source";
    EXPECT_EQ(rowsIn(path("KL5500.bak")), 1);
}
