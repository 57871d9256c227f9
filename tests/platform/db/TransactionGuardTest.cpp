#include "DbTestSupport.h"

#include "platform/db/StatementFailure.h"
#include "platform/db/Transaction.h"
#include "support/OtherProgramOnFile.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <sqlite3.h>

using namespace kltest;

namespace {

class TransactionGuardTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db_ = createDb();
        makeCorsi(*db_);
    }
    void insert(int id) {
        db_->execute(QString("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P')").arg(id), kl::FailOnError);
    }
    // The activities in Corsi, in key order.
    QList<int> ids() {
        QList<int> found;
        auto rs = db_->openRecordset("SELECT IdAttivita FROM Corsi ORDER BY IdAttivita", kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) found << int(rs->field(0).integerValue());
        return found;
    }

    std::shared_ptr<kl::Database> db_;
};

TEST_F(TransactionGuardTest, CommitKeepsTheChangesAndEndsTheTransaction) {
    {
        kl::Transaction transaction(*db_);
        insert(1);
        db_->execute("CREATE TABLE Temp (A LONG)", kl::FailOnError);
        transaction.commit();
        EXPECT_FALSE(transaction.active());
        EXPECT_EQ(errorOf([&] { transaction.commit(); }), 3034);
        EXPECT_EQ(errorOf([&] { transaction.rollback(); }), 3034);
    }
    db_->reopen();  // committed to the file, not only seen by this connection
    EXPECT_EQ(ids(), QList<int>{1});
    EXPECT_TRUE(db_->tableDefs().contains("Temp"));
    EXPECT_EQ(errorOf([&] { db_->commitTrans(); }), 3034);  // nothing left open
}

TEST_F(TransactionGuardTest, GuardLeftUncommittedRollsBackDataAndCatalogue) {
    {
        kl::Transaction transaction(*db_);
        insert(1);
        db_->execute("CREATE TABLE Temp (A LONG)", kl::FailOnError);
        db_->createQueryDef("QryTemp", "SELECT A FROM Temp");
    }
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_FALSE(db_->tableDefs().contains("Temp"));
    EXPECT_FALSE(db_->queryDefs().contains("QryTemp"));
    EXPECT_EQ(errorOf([&] { db_->rollback(); }), 3034);

    kl::Transaction explicitOne(*db_);
    insert(2);
    explicitOne.rollback();
    EXPECT_FALSE(explicitOne.active());
    EXPECT_TRUE(ids().isEmpty());
}

TEST_F(TransactionGuardTest, ExceptionUnwindingRollsBackAndKeepsTheOriginalError) {
    insert(5);
    const auto closeCourses = [&] {
        kl::Transaction transaction(*db_);
        insert(1);
        insert(5);  // duplicate key: 3022 leaves the block
        transaction.commit();
    };
    EXPECT_EQ(errorOf(closeCourses), 3022);
    EXPECT_EQ(ids(), QList<int>{5});

    // Not only the engine's errors: any exception unwinds the guard.
    EXPECT_THROW(
        {
            kl::Transaction transaction(*db_);
            insert(2);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(ids(), QList<int>{5});
    // The connection is left with no transaction open.
    kl::Transaction next(*db_);
    insert(3);
    next.commit();
    EXPECT_EQ(ids(), (QList<int>{3, 5}));
}

TEST_F(TransactionGuardTest, InnerGuardsNestAsSavepoints) {
    {
        kl::Transaction outer(*db_);
        insert(1);
        {
            kl::Transaction inner(*db_);
            insert(2);
            inner.rollback();  // undoes only its own change
        }
        {
            kl::Transaction inner(*db_);
            insert(3);
            // Committing the outer one while this one is open would commit
            // the wrong level: refused.
            EXPECT_EQ(errorOf([&] { outer.commit(); }), 3219);
            inner.commit();
        }
        try {
            kl::Transaction inner(*db_);
            insert(4);
            insert(1);  // 3022: the inner guard unwinds, the outer goes on
            inner.commit();
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 3022);
        }
        EXPECT_EQ(ids(), (QList<int>{1, 3}));
        outer.commit();
    }
    EXPECT_EQ(ids(), (QList<int>{1, 3}));

    {
        kl::Transaction outer(*db_);
        insert(7);
        kl::Transaction inner(*db_);
        insert(8);
        inner.commit();  // kept inside the outer one, which still decides
    }
    EXPECT_EQ(ids(), (QList<int>{1, 3}));

    // Rolling back the outer undoes an inner transaction still open too.
    kl::Transaction outer(*db_);
    insert(9);
    db_->beginTrans();
    insert(10);
    outer.rollback();
    EXPECT_EQ(ids(), (QList<int>{1, 3}));
    EXPECT_EQ(errorOf([&] { db_->commitTrans(); }), 3034);
}

TEST_F(TransactionGuardTest, ClosedDatabaseLeavesNothingToUndo) {
    {
        kl::Transaction transaction(*db_);
        insert(1);
        db_->close();  // the engine drops an open transaction with its connection
        EXPECT_FALSE(transaction.active());
        EXPECT_EQ(errorOf([&] { transaction.commit(); }), 3420);
    }
    db_->reopen();
    EXPECT_TRUE(ids().isEmpty());
    db_->close();
    EXPECT_EQ(errorOf([&] { kl::Transaction t(*db_); }), 3420);
}

TEST_F(TransactionGuardTest, FailedCommitIsRolledBackByTheGuard) {
    // Another program reading the file keeps the commit from writing it.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db_->name()).constData(), &reader, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    insert(1);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Corsi;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        kl::Transaction transaction(*db_);
        insert(2);
        EXPECT_EQ(errorOf([&] { transaction.commit(); }), 3356);
        EXPECT_TRUE(transaction.active());
    }
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(reader);
    EXPECT_EQ(ids(), QList<int>{1});
    kl::Transaction next(*db_);
    insert(3);
    next.commit();
    EXPECT_EQ(ids(), (QList<int>{1, 3}));
}

// A statement that meets a full disk halfway through a transaction makes
// SQLite end the whole transaction itself: whichever way the program then
// commits, nothing is committed and the full disk is what is told (never
// SQLite's "no transaction is active"), and the next transaction begins
// afresh on the connection.
TEST_F(TransactionGuardTest, ATransactionSqliteEndedOnAFullDiskCommitsNothingAndTellsTheFullDisk) {
    db_->execute("CREATE TABLE Testi (Id LONG, Testo MEMO)", kl::FailOnError);
    // Rows larger than SQLite's page cache, until a write reaches the disk.
    const auto riempi = [&] {
        const QString testo(60000, u'x');
        std::optional<kl::test::SqliteDiskFull> pieno;
        pieno.emplace(QFileInfo(db_->name()).canonicalPath());
        int errore = 0;
        for (int i = 0; i < 400 && errore == 0; ++i)
            errore = errorOf([&] {
                db_->execute(QString("INSERT INTO Testi (Id, Testo) VALUES (%1, '%2')").arg(i).arg(testo),
                             kl::FailOnError);
            });
        return errore;
    };
    const struct {
        const char* what;
        std::function<int()> run;
    } cases[] = {
        {"the guard's commit",
         [&] {
             kl::Transaction transaction(*db_);
             insert(1);
             EXPECT_EQ(riempi(), 3026);
             EXPECT_FALSE(transaction.active());
             return errorOf([&] { transaction.commit(); });
         }},
        {"an inner guard met the full disk",
         [&] {
             kl::Transaction outer(*db_);
             insert(1);
             {
                 kl::Transaction inner(*db_);
                 insert(2);
                 EXPECT_EQ(riempi(), 3026);
                 EXPECT_FALSE(inner.active());
             }
             EXPECT_FALSE(outer.active());
             return errorOf([&] { outer.commit(); });
         }},
        {"the database's own commit",
         [&] {
             db_->beginTrans();
             insert(1);
             EXPECT_EQ(riempi(), 3026);
             return errorOf([&] { db_->commitTrans(); });
         }},
        {"the guard rolled back",
         [&] {
             kl::Transaction transaction(*db_);
             insert(1);
             EXPECT_EQ(riempi(), 3026);
             return errorOf([&] { transaction.rollback(); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int told = c.run();
        EXPECT_EQ(told, std::string(c.what) == "the guard rolled back" ? 0 : 3026);
        EXPECT_FALSE(db_->inTransaction());
        EXPECT_TRUE(ids().isEmpty());
        EXPECT_EQ(rowTexts(*db_, "SELECT Count(*) FROM Testi"), QStringList{"Long(0)"});
        kl::Transaction next(*db_);
        insert(7);
        next.commit();
        EXPECT_EQ(ids(), QList<int>{7});
        db_->execute("DELETE * FROM Corsi", kl::FailOnError);
    }
}

}  // namespace

// The fault-injection guard that the upgrade steps' tests rely on: it fails
// exactly the chosen statement, once, and a guarded change then leaves
// nothing behind, catalogue included.
TEST_F(TransactionGuardTest, InjectedFailureStopsTheChosenStatementOnce) {
    kl::db::StatementFailure failure("Temp2", /*skip=*/1);
    int error = 0;
    try {
        kl::Transaction transaction(*db_);
        insert(1);
        db_->execute("CREATE TABLE Temp2 (A LONG)", kl::FailOnError);
        db_->execute("INSERT INTO Temp2 (A) VALUES (7)", kl::FailOnError);
        transaction.commit();
    } catch (const kl::AppError& e) {
        error = e.number();
    }
    EXPECT_EQ(error, 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(ids().isEmpty());
    EXPECT_FALSE(db_->tableDefs().contains("Temp2"));
    // Spent: the same statements now run.
    db_->execute("CREATE TABLE Temp2 (A LONG)", kl::FailOnError);
    db_->execute("INSERT INTO Temp2 (A) VALUES (7)", kl::FailOnError);
    EXPECT_EQ(failure.matches(), 2);
}
