// While a file's commits are marked, every commit of this process that
// changes it (a transaction, a recordset's edit, a statement on its own, a
// change of the schema) carries the mark, written in that same commit, with
// the counter the commit started from; no list of tables sees it; a commit
// of a file that is not marked, or after the marking stops, carries none.

#include "DbTestSupport.h"

#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/Transaction.h"

#include <functional>

using namespace kltest;
using kl::Database;

namespace {

class CommitMarkTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        file = path("TenutaDoc.mdb");
        auto db = Database::create(file);
        makeCorsi(*db);
        db->close();
    }
    void TearDown() override {
        kl::db::stopMarkingCommits(file);
        DbTest::TearDown();
    }
    quint32 counter() const { return *kl::db::committedChangeCounter(file); }

    QString file;
};

TEST_F(CommitMarkTest, EveryKindOfCommitToAMarkedFileCarriesTheMarkFromTheCounterItStartedFrom) {
    struct Caso {
        const char* nome;
        std::function<void(Database&)> commit;
    };
    const QList<Caso> casi = {
        {"a statement on its own",
         [](Database& db) {
             db.execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P')", kl::FailOnError);
         }},
        {"a transaction",
         [](Database& db) {
             kl::Transaction t(db);
             db.execute("UPDATE Corsi SET Ore = 3", kl::FailOnError);
             db.execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P')", kl::FailOnError);
             t.commit();
         }},
        {"a recordset's new row",
         [](Database& db) {
             auto rs = db.openRecordset("SELECT * FROM Corsi", kl::RecordsetType::Dynaset);
             rs->addNew();
             rs->setField("IdAttivita", 3);
             rs->setField("NumPratica", "P");
             rs->update();
             rs->close();
         }},
        {"a change of the schema",
         [](Database& db) { db.execute("CREATE TABLE Altra (Codice TEXT(5))", kl::FailOnError); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const quint32 prima = counter();
        kl::db::markCommits(file, "la-corsa", prima);
        auto db = Database::open(file);
        caso.commit(*db);
        db->close();
        kl::db::stopMarkingCommits(file);
        const std::optional<kl::db::CommitMark> marca = kl::db::lastCommitMark(file);
        ASSERT_TRUE(marca);
        EXPECT_EQ(marca->owner, "la-corsa");
        EXPECT_EQ(marca->fromCounter, prima);
        EXPECT_EQ(counter(), prima + 1) << "one commit, the mark inside it";
    }
    auto db = Database::open(file);
    for (const auto& t : db->tableDefs()) EXPECT_NE(t->name(), "__kl_commit_mark");
    db->close();
}

TEST_F(CommitMarkTest, ACommitNotMarkedLeavesTheMarkAsItWas) {
    EXPECT_FALSE(kl::db::lastCommitMark(file));
    kl::db::markCommits(file, "la-corsa", counter());
    auto db = Database::open(file);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P')", kl::FailOnError);
    const quint32 dopoLaCorsa = counter();
    // Two marked commits in a row: the second starts from the first's end.
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P')", kl::FailOnError);
    EXPECT_EQ(kl::db::lastCommitMark(file)->fromCounter, dopoLaCorsa);
    kl::db::stopMarkingCommits(file);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (3, 'P')", kl::FailOnError);
    db->close();
    EXPECT_EQ(kl::db::lastCommitMark(file)->fromCounter, dopoLaCorsa);
    EXPECT_EQ(counter(), dopoLaCorsa + 2);
}

TEST_F(CommitMarkTest, AMakeTableQueryThatTurnsNullYesNoValuesToFalseMarksItsLastCommit) {
    auto db = Database::open(file);
    db->execute("CREATE TABLE Sorg (Codice LONG, Fatto YESNO)", kl::FailOnError);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (7, 'P')", kl::FailOnError);
    kl::db::markCommits(file, "la-corsa", counter());
    // The outer join leaves Fatto Null, which the new table holds as False.
    db->execute("SELECT Corsi.IdAttivita, Sorg.Fatto INTO Copia FROM Corsi LEFT JOIN Sorg ON "
                "Corsi.IdAttivita = Sorg.Codice",
                kl::FailOnError);
    EXPECT_EQ(rowTexts(*db, "SELECT Fatto FROM Copia"), QStringList{"Boolean(0)"});
    db->close();
    kl::db::stopMarkingCommits(file);
    const std::optional<kl::db::CommitMark> marca = kl::db::lastCommitMark(file);
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->fromCounter + 1, counter()) << "the last commit carries the mark";
}

}  // namespace
