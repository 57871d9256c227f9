// Recordsets follow the rows that statements change after them: a table
// recordset shows rows others changed and added, a search finds what it
// would find when asked anew, also after writes that SQLite undoes, after
// rollbacks and after a whole table is emptied.

#include "DbTestSupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/SqlStatement.h"

using namespace kltest;
using kl::Database;
using kl::RecordsetType;

namespace {

class RecordsetFollowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        makeCorsi(*db);
        for (int i = 1; i <= 6; ++i) insert(i, i % 2 ? 10 : 20);
    }
    void insert(int id, int ore) {
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, Ore) VALUES (%1, 'P', %2)")
                        .arg(id)
                        .arg(ore),
                    kl::FailOnError);
    }
    // The ids the recordset's rows hold, in order, moving through them.
    static QString ids(kl::Recordset& rs) {
        QStringList out;
        if (rs.recordCount() == 0) return QString();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << QString::number(rs.field("IdAttivita").integerValue());
        return out.join(',');
    }
    // Every match of the criteria from the first row on.
    static QString found(kl::Recordset& rs, const QString& criteria) {
        QStringList out;
        for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria))
            out << QString::number(rs.field("IdAttivita").integerValue());
        return out.join(',');
    }
    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(RecordsetFollowTest, ATableRecordsetShowsWhatOtherStatementsChangeAndAdd) {
    auto rs = db->openRecordset("Corsi", RecordsetType::Table);
    EXPECT_EQ(rs->recordCount(), 6);
    rs->moveFirst();
    db->execute("UPDATE Corsi SET Ore = 99 WHERE IdAttivita = 2", kl::FailOnError);
    rs->moveNext();
    EXPECT_EQ(rs->field("Ore").integerValue(), 99) << "the changed row read again";
    insert(7, 10);
    EXPECT_EQ(rs->recordCount(), 7);
    EXPECT_EQ(ids(*rs), "1,2,3,4,5,6,7");
    db->execute("DELETE * FROM Corsi WHERE IdAttivita = 3", kl::FailOnError);
    EXPECT_EQ(rs->recordCount(), 6);
    EXPECT_EQ(ids(*rs), "1,2,4,5,6,7");
    db->execute("DELETE * FROM Corsi", kl::FailOnError);
    EXPECT_EQ(rs->recordCount(), 0) << "a table emptied whole";
    insert(8, 10);
    EXPECT_EQ(ids(*rs), "8");
}

TEST_F(RecordsetFollowTest, ATableRecordsetInIndexOrderPlacesRowsOthersAddOrChange) {
    db->execute("CREATE INDEX ByOre ON Corsi (Ore)", kl::FailOnError);
    auto rs = db->openRecordset("Corsi", RecordsetType::Table);
    rs->setIndex("ByOre");
    EXPECT_EQ(ids(*rs), "1,3,5,2,4,6");
    db->execute("UPDATE Corsi SET Ore = 5 WHERE IdAttivita = 6", kl::FailOnError);
    insert(7, 15);
    EXPECT_EQ(ids(*rs), "6,1,3,5,7,2,4");
}

TEST_F(RecordsetFollowTest, ASearchAfterWritesFindsWhatItWouldFindAnew) {
    auto dynaset = db->openRecordset("SELECT * FROM Corsi", RecordsetType::Dynaset);
    auto table = db->openRecordset("Corsi", RecordsetType::Table);
    for (kl::Recordset* rs : {dynaset.get(), table.get()}) {
        SCOPED_TRACE(rs == table.get() ? "table" : "dynaset");
        EXPECT_EQ(found(*rs, "Ore = 20"), "2,4,6");
        // The recordset's own change.
        rs->findFirst("IdAttivita = 1");
        rs->edit();
        rs->setField("Ore", kl::Variant(20));
        rs->update();
        EXPECT_EQ(found(*rs, "Ore = 20"), "1,2,4,6");
        // Others' changes, and a deletion.
        db->execute("UPDATE Corsi SET Ore = 10 WHERE IdAttivita IN (1, 4)", kl::FailOnError);
        db->execute("UPDATE Corsi SET Ore = 20 WHERE IdAttivita = 5", kl::FailOnError);
        db->execute("DELETE * FROM Corsi WHERE IdAttivita = 2", kl::FailOnError);
        EXPECT_EQ(found(*rs, "Ore = 20"), "5,6");
        db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, Ore) VALUES (2, 'P', 20)", kl::FailOnError);
        EXPECT_EQ(found(*rs, "Ore = 20"), rs == table.get() ? "5,6,2" : "5,6") << "a dynaset keeps its rows";
        // Put back for the next recordset.
        db->execute("DELETE * FROM Corsi", kl::FailOnError);
        for (int i = 1; i <= 6; ++i) insert(i, i % 2 ? 10 : 20);
        rs->requery();
    }
}

TEST_F(RecordsetFollowTest, ASearchAfterWritesThatWereUndoneFindsTheRowsAsTheyAre) {
    auto rs = db->openRecordset("Corsi", RecordsetType::Table);
    EXPECT_EQ(found(*rs, "Ore = 20"), "2,4,6");
    db->beginTrans();
    db->execute("UPDATE Corsi SET Ore = 20 WHERE IdAttivita = 1", kl::FailOnError);
    EXPECT_EQ(found(*rs, "Ore = 20"), "1,2,4,6");
    // A statement that fails half-way, inside the transaction: what it
    // changed before failing is undone.
    EXPECT_EQ(errorOf([&] {
                  db->execute(
                      "UPDATE Corsi SET Ore = IIf(IdAttivita = 5, 'x', 20), NumPratica = IIf(IdAttivita = 6, "
                      "NULL, NumPratica)",
                      kl::FailOnError);
              }),
              3421);
    EXPECT_EQ(found(*rs, "Ore = 20"), "1,2,4,6");
    db->rollback();
    EXPECT_EQ(found(*rs, "Ore = 20"), "2,4,6");
    EXPECT_EQ(rs->recordCount(), 6);
}

// A dynaset on a whole table held on one row, as a window holds the record
// it edits, shows what other statements wrote to that row when its fields
// are read again, without moving, also after a write inside a transaction
// that is then undone.
TEST_F(RecordsetFollowTest, ADynasetHeldOnARowShowsOthersUpdatesOfIt) {
    auto rs = db->openRecordset("Corsi", RecordsetType::Dynaset);
    rs->findFirst("IdAttivita=4");
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field("Ore").integerValue(), 20);
    db->execute("UPDATE Corsi SET Ore = 77 WHERE IdAttivita = 4", kl::FailOnError);
    EXPECT_EQ(rs->field("Ore").integerValue(), 77);
    db->execute("UPDATE Corsi SET NumPratica = 'Q' WHERE IdAttivita = 4", kl::FailOnError);
    EXPECT_EQ(rs->field("NumPratica").stringValue(), "Q");
    EXPECT_EQ(rs->field("Ore").integerValue(), 77);
    db->beginTrans();
    db->execute("UPDATE Corsi SET Ore = 5 WHERE IdAttivita = 4", kl::FailOnError);
    EXPECT_EQ(rs->field("Ore").integerValue(), 5);
    db->rollback();
    EXPECT_EQ(rs->field("Ore").integerValue(), 77);
    EXPECT_EQ(rs->field("IdAttivita").integerValue(), 4) << "still on its row";
}
