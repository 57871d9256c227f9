// A program killed while it writes, then started again: the file it was
// writing must read as its last committed state, and a whole-file operation
// over it must never meet the journal it left.

#include "DbTestSupport.h"

#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbCore.h"

#include <QFile>
#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;

namespace {

constexpr int kRows = 3000;

class InterruptedWriteTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        target = path("KL5500.mdb");
        fill(target, "pwd", kRows, 1.0);
    }

    // A database whose table Corsi holds `rows` rows of Importo `amount`,
    // with long texts so that the table spans many pages.
    void fill(const QString& file, const QString& password, int rows, double amount) {
        auto db = Database::create(file, password);
        makeCorsi(*db);
        db->beginTrans();
        auto rs = db->openRecordset("Corsi", kl::RecordsetType::Table);
        for (int i = 1; i <= rows; ++i) {
            rs->addNew();
            rs->setField("IdAttivita", kl::Variant::fromLong(i));
            rs->setField("NumPratica", QStringLiteral("P%1").arg(i));
            rs->setField("DenCorso", QString(40, QChar('a' + i % 26)));
            rs->setField("Importo", amount);
            rs->update();
        }
        db->commitTrans();
    }

    // Another program opens the file, changes every row inside a transaction
    // and is killed before it commits. A tiny page cache makes it write the
    // changed pages into the file itself, as a long transaction does.
    void killWriterInTransaction(const QString& file) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                auto db = Database::open(file, OpenOptions::exclusiveWith("pwd"));
                sqlite3_exec(db->core()->handle(), "PRAGMA cache_size=2", nullptr, nullptr, nullptr);
                db->beginTrans();
                db->execute("UPDATE Corsi SET Importo = 5, DenCorso = 'cambiato'", kl::FailOnError);
                db->execute("DELETE * FROM Corsi WHERE IdAttivita > 100", kl::FailOnError);
                write(ready[1], "r", 1);
                // Killed here, with the transaction open: leaving this
                // scope would close the database and roll it back cleanly.
                for (;;) pause();
            } catch (...) {
                write(ready[1], "x", 1);
            }
            _exit(0);
        }
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        ASSERT_EQ(c, 'r');
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(ready[0]);
        close(ready[1]);
        ASSERT_TRUE(QFile::exists(file + "-journal")) << "the killed writer left its journal";
    }

    struct Sums {
        qint64 rows;
        double amount;
        QString integrity;
    };

    static Sums sumsOf(const QString& file, const QString& password, bool readOnly = false) {
        OpenOptions options = OpenOptions::sharedWith(password);
        options.readOnly = readOnly;
        auto db = Database::open(file, options);
        auto rs = db->openRecordset("SELECT count(*), sum(Importo) FROM Corsi");
        Sums sums{rs->field(0).integerValue(), rs->field(1).numberValue(), QString()};
        rs->close();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db->core()->handle(), "PRAGMA integrity_check", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) {
            sums.integrity = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        return sums;
    }

    QString target;
};

}  // namespace

TEST_F(InterruptedWriteTest, RestoreOverAKilledWriterGivesExactlyTheBackup) {
    fill(path("backup.mdb"), "pwd", 2 * kRows, 2.0);
    killWriterInTransaction(target);

    kl::restoreDatabase(path("backup.mdb"), target);

    EXPECT_FALSE(QFile::exists(target + "-journal")) << "no journal of the old file is left beside the new one";
    const Sums sums = sumsOf(target, "pwd");
    EXPECT_EQ(sums.rows, 2 * kRows);
    EXPECT_DOUBLE_EQ(sums.amount, 4.0 * kRows);
    EXPECT_EQ(sums.integrity, "ok");
}

TEST_F(InterruptedWriteTest, CopyOverAKilledWriterGivesExactlyTheSource) {
    fill(path("source.mdb"), "pwd", 2 * kRows, 3.0);
    killWriterInTransaction(target);

    kl::copyDatabase(path("source.mdb"), target);

    EXPECT_FALSE(QFile::exists(target + "-journal"));
    const Sums sums = sumsOf(target, "pwd");
    EXPECT_EQ(sums.rows, 2 * kRows);
    EXPECT_DOUBLE_EQ(sums.amount, 6.0 * kRows);
    EXPECT_EQ(sums.integrity, "ok");
}

TEST_F(InterruptedWriteTest, AKilledWritersFileOpensReadOnlyAtItsCommittedState) {
    killWriterInTransaction(target);
    const Sums sums = sumsOf(target, "pwd", true);
    EXPECT_EQ(sums.rows, kRows);
    EXPECT_DOUBLE_EQ(sums.amount, 1.0 * kRows);
    EXPECT_EQ(sums.integrity, "ok");
    EXPECT_FALSE(QFile::exists(target + "-journal"));
}

TEST_F(InterruptedWriteTest, AKilledWritersFileIsCopiedAtItsCommittedState) {
    killWriterInTransaction(target);
    kl::copyDatabase(target, path("copia.mdb"));
    for (const QString& file : {path("copia.mdb"), target}) {
        const Sums sums = sumsOf(file, "pwd");
        EXPECT_EQ(sums.rows, kRows) << file.toStdString();
        EXPECT_DOUBLE_EQ(sums.amount, 1.0 * kRows) << file.toStdString();
        EXPECT_EQ(sums.integrity, "ok") << file.toStdString();
    }
}

TEST_F(InterruptedWriteTest, CompactionOfAKilledWritersFileKeepsItsCommittedState) {
    killWriterInTransaction(target);
    // A journal without its file, left where the compacted file will go.
    ASSERT_TRUE(QFile::copy(target + "-journal", path("C_KL5500.mdb-journal")));
    kl::compactDatabase(target, path("C_KL5500.mdb"), "pwd");
    EXPECT_FALSE(QFile::exists(path("C_KL5500.mdb-journal")));
    const Sums sums = sumsOf(path("C_KL5500.mdb"), "pwd");
    EXPECT_EQ(sums.rows, kRows);
    EXPECT_DOUBLE_EQ(sums.amount, 1.0 * kRows);
    EXPECT_EQ(sums.integrity, "ok");
}

TEST_F(InterruptedWriteTest, AnOpeningOnAKilledWritersFileSeesTheCommittedRows) {
    killWriterInTransaction(target);
    const Sums sums = sumsOf(target, "pwd");
    EXPECT_EQ(sums.rows, kRows);
    EXPECT_DOUBLE_EQ(sums.amount, 1.0 * kRows);
}
