// The change counter tells whether anybody has committed to a file since it
// was last read: every commit moves it, a read or an open transaction does
// not; where commits may leave it as it was it gives nothing.

#include "DbTestSupport.h"

#include "platform/db/ChangeCounter.h"
#include "platform/db/DbErrors.h"

#include <QFile>
#include <sqlite3.h>

using namespace kltest;
using kl::Database;

namespace {

class ChangeCounterTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        file = path("TenutaDoc.mdb");
        make();
    }

    void make() const {
        auto db = Database::create(file);
        makeCorsi(*db);
        db->close();
    }

    void commit(const QString& sql) const {
        auto db = Database::open(file);
        db->execute(sql, kl::FailOnError);
        db->close();
    }

    quint32 counter() const { return kl::db::committedChangeCounter(file).value_or(0); }

    QString file;
};

TEST_F(ChangeCounterTest, EachCommitMovesItAndAReadDoesNot) {
    const quint32 before = counter();
    {
        auto db = Database::open(file);
        db->openRecordset("SELECT * FROM Corsi")->close();
        db->close();
    }
    EXPECT_EQ(counter(), before) << "a read";
    commit("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')");
    EXPECT_EQ(counter(), before + 1);
    // An open transaction of this process is not a commit, and the read
    // lets the transaction commit afterwards.
    auto db = Database::open(file);
    db->beginTrans();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    EXPECT_EQ(counter(), before + 1) << "inside a transaction";
    db->commitTrans();
    db->close();
    EXPECT_EQ(counter(), before + 2);
}

TEST_F(ChangeCounterTest, AFileWhoseCommitsMayLeaveItAsItWasGivesNothing) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const QList<Case> cases = {
        {"in WAL mode",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
             sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a -wal beside it",
         [&] {
             QFile wal(file + "-wal");
             ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
             wal.write(QByteArray(4096, '\1'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        make();
        c.prepare();
        EXPECT_EQ(kl::db::committedChangeCounter(file), std::nullopt);
        QFile::remove(file + "-wal");
    }
}

// The counter comes from the header under a read lock: the schema is not
// parsed for it (the run's record asks it after every step of a download,
// and parsing a large schema costs as much as opening the database). A
// schema SQLite cannot parse shows it: the counter is still read, and still
// follows the commits.
TEST_F(ChangeCounterTest, ItIsReadWithoutParsingTheSchema) {
    commit("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')");
    const quint32 before = counter();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA writable_schema=ON; INSERT INTO sqlite_master VALUES ('view', 'Rotta', 'Rotta', 0, "
                           "'CREATE VIEW Rotta AS SELEC');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::optional<quint32> read;
    EXPECT_EQ(errorOf([&] { read = kl::db::committedChangeCounter(file); }), 0);
    EXPECT_EQ(read, before + 1) << "the schema's own commit";
}

TEST_F(ChangeCounterTest, AFileThatIsNoDatabaseIsRefused) {
    QFile text(path("testo.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray(4096, 'x'));
    text.close();
    struct Case {
        const char* name;
        QString file;
        int error;
    };
    for (const Case& c : QList<Case>{{"missing", path("manca.mdb"), kl::dberr::FileNotFound},
                                     {"a text", path("testo.mdb"), kl::dberr::UnrecognizedFormat}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { kl::db::committedChangeCounter(c.file); }), c.error);
    }
}

}  // namespace
