// What the recordsets and the connection keep between calls (find plans,
// translations, rows read, the file's version) must never hide a change.

#include "DbTestSupport.h"

#include <algorithm>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;
using kl::RecordsetType;

namespace {

class RecordsetCacheTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        createDb()->close();
        db = Database::open(path("test.mdb"), OpenOptions::exclusiveWith());
        makeCorsi(*db);
        db->execute("CREATE TABLE Pratiche (NumPratica TEXT(20) CONSTRAINT PrimaryKey PRIMARY KEY, Stato TEXT(1))",
                    kl::FailOnError);
        for (int id : {10, 20, 30, 40}) {
            db->execute(QStringLiteral("INSERT INTO Corsi VALUES (%1, 'P%2', 'Corso %1', %1, 0, #1/1/2010#)")
                            .arg(id)
                            .arg(id % 20),
                        kl::FailOnError);
        }
        db->execute("INSERT INTO Pratiche VALUES ('P10', 'A')", kl::FailOnError);
        db->execute("INSERT INTO Pratiche VALUES ('P0', 'C')", kl::FailOnError);
    }

    // The IdAttivita of every row the criteria finds, in ascending order.
    static QList<int> found(kl::Recordset& rs, const QString& criteria) {
        QList<int> ids;
        for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria))
            ids << int(rs.field("IdAttivita").integerValue());
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(RecordsetCacheTest, FindSeesTheRecordsetsOwnAdditionsEditsAndDeletions) {
    struct Source {
        const char* sql;
        RecordsetType type;
    };
    // One table by rowid, a table recordset, and a join found by its keys.
    const Source sources[] = {
        {"SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset},
        {"Corsi", RecordsetType::Table},
        {"SELECT Corsi.IdAttivita, Corsi.Ore, Pratiche.Stato FROM Corsi INNER JOIN Pratiche "
         "ON Corsi.NumPratica = Pratiche.NumPratica ORDER BY Corsi.IdAttivita",
         RecordsetType::Dynaset},
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.sql);
        db->execute("DELETE * FROM Corsi WHERE IdAttivita > 40", kl::FailOnError);
        db->execute("UPDATE Corsi SET Ore = IdAttivita", kl::FailOnError);
        auto rs = db->openRecordset(source.sql, source.type);
        const bool join = rs->fieldCount() == 3;
        EXPECT_EQ(found(*rs, "Ore >= 20"), QList<int>({20, 30, 40}));

        rs->findFirst("Ore = 20");
        rs->edit();
        rs->setField("Ore", 5);
        rs->update();
        EXPECT_EQ(found(*rs, "Ore >= 20"), QList<int>({30, 40})) << "an edited row leaves the matches";

        rs->findFirst("Ore = 30");
        rs->deleteRecord();
        rs->findFirst("Ore >= 20");
        EXPECT_EQ(rs->field("IdAttivita").integerValue(), 40) << "a deleted row is not found";
        EXPECT_EQ(rs->recordCount(), 3);

        if (!join) {
            rs->addNew();
            rs->setField("IdAttivita", 50);
            rs->setField("NumPratica", "P10");
            rs->setField("Ore", 99);
            rs->update();
            EXPECT_EQ(found(*rs, "Ore >= 20"), QList<int>({40, 50})) << "an added row is found";
            EXPECT_EQ(rs->recordCount(), 4);
        }
        db->execute("INSERT INTO Corsi VALUES (30, 'P10', 'Corso 30', 30, 0, #1/1/2010#)", kl::FailOnError);
    }
}

TEST_F(RecordsetCacheTest, FindAndRowsSeeChangesMadeThroughOtherRecordsetsAndSql) {
    auto rs = db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset);
    auto join = db->openRecordset(
        "SELECT Corsi.IdAttivita, Pratiche.NumPratica, Pratiche.Stato FROM Corsi INNER JOIN Pratiche "
        "ON Corsi.NumPratica = Pratiche.NumPratica ORDER BY Corsi.IdAttivita",
        RecordsetType::Dynaset);
    auto snap = db->openRecordset("SELECT IdAttivita, Ore FROM Corsi ORDER BY IdAttivita", RecordsetType::Snapshot);
    EXPECT_EQ(found(*rs, "DenCorso = 'corso 30'"), QList<int>({30}));
    EXPECT_EQ(found(*join, "Stato = 'C'"), QList<int>({20, 40}));
    EXPECT_EQ(found(*snap, "Ore > 15"), QList<int>({20, 30, 40}));

    auto other = db->openRecordset("Corsi", RecordsetType::Table);
    other->edit();  // the first row in the table's order: 10
    other->setField("DenCorso", "Corso 30");
    other->update();
    db->execute("UPDATE Pratiche SET Stato = 'C' WHERE NumPratica = 'P10'", kl::FailOnError);
    db->execute("UPDATE Corsi SET Ore = 1", kl::FailOnError);

    EXPECT_EQ(found(*rs, "DenCorso = 'corso 30'"), QList<int>({10, 30})) << "written through another recordset";
    EXPECT_EQ(found(*join, "Stato = 'C'"), QList<int>({10, 20, 30, 40})) << "a joined table changed by SQL";
    EXPECT_EQ(found(*snap, "Ore > 15"), QList<int>({20, 30, 40})) << "a snapshot keeps its own values";

    // Rows of a join that repeat one row of a joined table all show an edit
    // made through one of them.
    join->findFirst("IdAttivita = 10");
    join->edit();
    join->setField("Stato", "X");
    join->update();
    join->findFirst("IdAttivita = 30");
    EXPECT_EQ(join->field("Stato").stringValue(), "X");
}

// A dynaset of one table keeps the rows it read over SQL changes of other
// tables only: a change of its own table made after them, or after its own
// addition, still shows.
TEST_F(RecordsetCacheTest, ADynasetSeesItsTablesChangesAfterOtherTablesChanged) {
    auto rs = db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset);
    const auto ore = [&] { return rs->field("Ore").integerValue(); };
    db->execute("UPDATE Pratiche SET Stato = 'B'", kl::FailOnError);
    rs->moveNext();
    EXPECT_EQ(ore(), 20);
    db->execute("UPDATE Corsi SET Ore = 5 WHERE IdAttivita = 30", kl::FailOnError);
    rs->moveNext();
    EXPECT_EQ(ore(), 5) << "its table changed after another one";

    db->execute("UPDATE Pratiche SET Stato = 'D'", kl::FailOnError);
    rs->addNew();
    rs->setField("IdAttivita", 50);
    rs->setField("NumPratica", "P10");
    rs->setField("Ore", 50);
    rs->update();
    db->execute("UPDATE Corsi SET Ore = 7 WHERE IdAttivita = 10", kl::FailOnError);
    rs->moveFirst();
    EXPECT_EQ(ore(), 7) << "its table changed after its own addition";

    db->execute("UPDATE Pratiche SET Stato = 'E'", kl::FailOnError);
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 20", kl::FailOnError);
    rs->moveNext();
    EXPECT_EQ(errorOf([&] { ore(); }), kl::dberr::RecordDeleted);
    db->execute("CREATE TABLE Altra (Id LONG)", kl::FailOnError);
    db->execute("UPDATE Corsi SET Ore = 9 WHERE IdAttivita = 40", kl::FailOnError);
    rs->moveLast();
    EXPECT_EQ(ore(), 50);
    rs->movePrevious();
    EXPECT_EQ(ore(), 9) << "its table changed after the catalogue";
}

// The edit buffer holds the row as it was at Edit: a change made meanwhile
// by SQL shows only once the edit ends, even when a failed Update read the
// row again.
TEST_F(RecordsetCacheTest, TheEditBufferKeepsTheRowAsItWasAtEdit) {
    for (const auto type : {RecordsetType::Dynaset, RecordsetType::Table}) {
        SCOPED_TRACE(int(type));
        auto rs = type == RecordsetType::Table ? db->openRecordset("Corsi", type)
                                               : db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", type);
        rs->edit();  // IdAttivita 10
        db->execute("UPDATE Corsi SET DenCorso = 'Altro', Ore = 2 WHERE IdAttivita = 10", kl::FailOnError);
        EXPECT_EQ(rs->field("DenCorso").stringValue(), "Corso 10");
        rs->setField("NumPratica", kl::Variant::null());
        EXPECT_EQ(errorOf([&] { rs->update(); }), 3314) << "NumPratica is required";
        EXPECT_EQ(rs->editMode(), kl::EditMode::InProgress);
        EXPECT_EQ(rs->field("DenCorso").stringValue(), "Corso 10");
        EXPECT_EQ(rs->field("Ore").numberValue(), 10);
        rs->cancelUpdate();
        EXPECT_EQ(rs->field("DenCorso").stringValue(), "Altro");
        EXPECT_EQ(rs->field("Ore").numberValue(), 2);
        db->execute("UPDATE Corsi SET DenCorso = 'Corso 10', Ore = 10 WHERE IdAttivita = 10", kl::FailOnError);
    }
}

TEST_F(RecordsetCacheTest, TranslationsAndFindPlansFollowChangesOfTheSchema) {
    const QString all = "SELECT * FROM Corsi";
    EXPECT_EQ(db->openRecordset(all, RecordsetType::Snapshot)->fieldCount(), 6);
    auto rs = db->openRecordset("Corsi", RecordsetType::Table);
    rs->findFirst("Ore > 25");
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 30);

    db->execute("ALTER TABLE Corsi ADD COLUMN Nota TEXT(10)", kl::FailOnError);
    EXPECT_EQ(db->openRecordset(all, RecordsetType::Snapshot)->fieldCount(), 7) << "a field added after a translation";
    db->execute("UPDATE Corsi SET Ore = 100 - Ore", kl::FailOnError);
    rs->findFirst("Ore > 25");
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 10);

    // A stored query's new text, and a change undone by a rollback.
    db->createQueryDef("QryOre", "SELECT IdAttivita FROM Corsi");
    const QString fromQuery = "SELECT * FROM QryOre";
    EXPECT_EQ(db->openRecordset(fromQuery, RecordsetType::Snapshot)->fieldCount(), 1);
    db->queryDefs().item("QryOre")->setSql("SELECT IdAttivita, Ore FROM Corsi");
    EXPECT_EQ(db->openRecordset(fromQuery, RecordsetType::Snapshot)->fieldCount(), 2);

    db->beginTrans();
    db->execute("ALTER TABLE Corsi ADD COLUMN Altro LONG", kl::FailOnError);
    EXPECT_EQ(db->openRecordset(all, RecordsetType::Snapshot)->fieldCount(), 8);
    db->rollback();
    EXPECT_EQ(db->openRecordset(all, RecordsetType::Snapshot)->fieldCount(), 7);
}

TEST_F(RecordsetCacheTest, ASelectOpenedAgainWithBoundValuesReadsTheRowsOfEachOpening) {
    const QString sql =
        "PARAMETERS [p] Text(20); SELECT IdAttivita FROM Corsi WHERE NumPratica = [p] ORDER BY IdAttivita";
    const auto ids = [&](const QString& pratica) {
        QList<int> out;
        for (auto rs = db->openRecordset(sql, RecordsetType::Snapshot, 0, {{"p", kl::Variant(pratica)}}); !rs->eof();
             rs->moveNext())
            out << int(rs->field(0).integerValue());
        return out;
    };
    // The same value twice, another, the first again: each opening binds its own.
    EXPECT_EQ(ids("P10"), QList<int>({10, 30}));
    EXPECT_EQ(ids("P10"), QList<int>({10, 30}));
    EXPECT_EQ(ids("P0"), QList<int>({20, 40}));
    EXPECT_EQ(ids("P10"), QList<int>({10, 30}));
    // Rows written since the last opening are read.
    db->execute("INSERT INTO Corsi VALUES (50, 'P10', 'Corso 50', 50, 0, #1/1/2010#)", kl::FailOnError);
    EXPECT_EQ(ids("P10"), QList<int>({10, 30, 50}));
    // Two recordsets of the same text open at once keep their own rows.
    auto first = db->openRecordset(sql, RecordsetType::Snapshot, 0, {{"p", kl::Variant("P0")}});
    EXPECT_EQ(ids("P10"), QList<int>({10, 30, 50}));
    EXPECT_EQ(first->recordCount(), 2);
    EXPECT_EQ(first->field(0).integerValue(), 20);
    // A change of the schema is followed.
    db->execute("ALTER TABLE Corsi ADD COLUMN Nota TEXT(10)", kl::FailOnError);
    EXPECT_EQ(ids("P0"), QList<int>({20, 40}));
}

TEST_F(RecordsetCacheTest, ASecondHandleOnAnExclusiveFileIsSeen) {
    auto rs = db->openRecordset("Corsi", RecordsetType::Table);
    auto dyn = db->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset);
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(found(*dyn, "Ore = 10"), QList<int>({10}));
    {
        // Handles of one process never exclude each other.
        auto second = Database::open(path("test.mdb"), OpenOptions::sharedWith());
        second->execute("INSERT INTO Corsi VALUES (50, 'P10', 'Corso 50', 50, 0, #1/1/2010#)", kl::FailOnError);
        EXPECT_EQ(rs->recordCount(), 5);
        second->execute("UPDATE Corsi SET Ore = 10 WHERE IdAttivita = 40", kl::FailOnError);
        EXPECT_EQ(found(*dyn, "Ore = 10"), QList<int>({10, 40}));
        second->execute("UPDATE Corsi SET Ore = 10 WHERE IdAttivita = 30", kl::FailOnError);
    }
    EXPECT_EQ(found(*dyn, "Ore = 10"), QList<int>({10, 30, 40})) << "a change made just before the other handle closed";
}

TEST_F(RecordsetCacheTest, ASharedFileSeesRowsCommittedByAnotherProcess) {
    db->close();
    auto shared = Database::open(path("test.mdb"), OpenOptions::sharedWith());
    auto table = shared->openRecordset("Corsi", RecordsetType::Table);
    auto dyn = shared->openRecordset("SELECT * FROM Corsi ORDER BY IdAttivita", RecordsetType::Dynaset);
    EXPECT_EQ(found(*dyn, "Ore = 20"), QList<int>({20}));
    EXPECT_EQ(table->recordCount(), 4);

    const QString file = path("test.mdb");
    ASSERT_EQ(inChildProcess([&] {
                  auto other = Database::open(file, OpenOptions::sharedWith());
                  other->beginTrans();
                  other->execute("INSERT INTO Corsi VALUES (50, 'P10', 'Corso 50', 20, 0, #1/1/2010#)",
                                 kl::FailOnError);
                  other->execute("UPDATE Corsi SET Ore = 20 WHERE IdAttivita = 10", kl::FailOnError);
                  other->commitTrans();
                  return 0;
              }),
              0);
    EXPECT_EQ(table->recordCount(), 5) << "a table recordset sees the new row";
    EXPECT_EQ(found(*dyn, "Ore = 20"), QList<int>({10, 20})) << "a dynaset finds the changed row, not the new one";
    table->setIndex("PrimaryKey");
    table->seek("=", {kl::Variant(50)});
    EXPECT_FALSE(table->noMatch());
}
