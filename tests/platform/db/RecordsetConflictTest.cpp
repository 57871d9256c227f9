// A recordset's update writes a row only while the columns it changes still
// hold what it read: a change made meanwhile through another handle is
// reported (0x80040E38) and kept.

#include "DbTestSupport.h"

#include "platform/db/DbErrors.h"

using namespace kltest;
using kl::Database;
using kl::RecordsetType;

namespace {

class RecordsetConflictTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb();
        makeCorsi(*db);
        db->execute("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso, Ore) VALUES (1, 'P', 'Uno', 10)",
                    kl::FailOnError);
        altro = Database::open(path("test.mdb"), kl::OpenOptions::sharedWith());
    }
    QString riga() {
        const auto rs = db->openRecordset("SELECT DenCorso, Ore, Importo FROM Corsi", RecordsetType::Snapshot);
        return rs->field(0).stringValue() + ' ' + QString::number(rs->field(1).integerValue()) + ' ' +
               (rs->field(2).isNull() ? QStringLiteral("Null") : QString::number(rs->field(2).numberValue()));
    }
    std::shared_ptr<Database> db;
    std::shared_ptr<Database> altro;
};

}  // namespace

TEST_F(RecordsetConflictTest, AColumnChangedSinceTheReadIsNotOverwritten) {
    auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 1", RecordsetType::Dynaset);
    rs->edit();
    rs->setField("Ore", 20);
    rs->setField("Importo", 5.5);
    altro->execute("UPDATE Corsi SET Ore = 15 WHERE IdAttivita = 1", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { rs->update(); }), kl::dberr::RowChangedSinceRead);
    EXPECT_EQ(kl::dberr::RowChangedSinceRead, static_cast<int>(0x80040E38));
    rs->cancelUpdate();
    EXPECT_EQ(riga(), "Uno 15 Null") << "the other handle's change stays, nothing of the update is written";
}

TEST_F(RecordsetConflictTest, ChangesToOtherColumnsAndNullsReadDoNotConflict) {
    auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 1", RecordsetType::Dynaset);
    rs->edit();
    rs->setField("Importo", 5.5);
    altro->execute("UPDATE Corsi SET DenCorso = 'Due' WHERE IdAttivita = 1", kl::FailOnError);
    rs->update();
    EXPECT_EQ(riga(), "Due 10 5.5");
    rs->edit();
    rs->setField("Importo", 6.5);
    rs->update();
    EXPECT_EQ(riga(), "Due 10 6.5") << "a second update compares with what the first wrote";
}

TEST_F(RecordsetConflictTest, ARowDeletedSinceTheReadIsReported) {
    auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 1", RecordsetType::Dynaset);
    rs->edit();
    rs->setField("Ore", 20);
    altro->execute("DELETE * FROM Corsi", kl::FailOnError);
    EXPECT_EQ(errorOf([&] { rs->update(); }), kl::dberr::RowChangedSinceRead);
}
