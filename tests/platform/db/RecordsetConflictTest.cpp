// A recordset's update writes a row only while the columns it changes still
// hold what it read: a change made meanwhile through another handle is
// reported (0x80040E38) and kept.

#include "DbTestSupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/SqlStatement.h"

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

// A Single read back narrowed to a float is no change of its own.
TEST_F(RecordsetConflictTest, ASingleReadAsAFloatIsNoConflict) {
    db->execute("CREATE TABLE Misure (IdAttivita LONG CONSTRAINT PrimaryKey PRIMARY KEY, Peso SINGLE)",
                kl::FailOnError);
    db->execute("INSERT INTO Misure (IdAttivita, Peso) VALUES (1, 0)", kl::FailOnError);
    kl::db::execSql(db->core()->handle(), "UPDATE Misure SET Peso = 0.1");
    auto rs = db->openRecordset("SELECT * FROM Misure", RecordsetType::Dynaset);
    rs->edit();
    rs->setField("Peso", 0.5);
    rs->update();
    EXPECT_FLOAT_EQ(float(rs->field("Peso").numberValue()), 0.5f);
}

// A text read is compared as it was read, whatever its characters: an empty
// one as an empty text (not Null), one of ASCII or not alike.
TEST_F(RecordsetConflictTest, ATextReadIsComparedAsItWasRead) {
    struct Case {
        const char* stored;
        const char* meanwhile;  // written through the other handle, or none
        bool conflict;
    };
    const Case cases[] = {
        {"Uno", nullptr, false}, {"Uno", "Due", true},      {"", nullptr, false},
        {"", "Due", true},       {"Città", nullptr, false}, {"Città", "Due", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + (c.meanwhile ? c.meanwhile : "-"));
        kl::db::execSql(db->core()->handle(),
                        QStringLiteral("UPDATE Corsi SET DenCorso = '%1' WHERE IdAttivita = 1").arg(c.stored));
        auto rs = db->openRecordset("SELECT * FROM Corsi WHERE IdAttivita = 1", RecordsetType::Dynaset);
        rs->edit();
        rs->setField("DenCorso", QStringLiteral("Tre"));
        if (c.meanwhile)
            altro->execute(QStringLiteral("UPDATE Corsi SET DenCorso = '%1' WHERE IdAttivita = 1").arg(c.meanwhile),
                           kl::FailOnError);
        if (c.conflict) {
            EXPECT_EQ(errorOf([&] { rs->update(); }), kl::dberr::RowChangedSinceRead);
            rs->cancelUpdate();
            EXPECT_EQ(riga(), QStringLiteral("%1 10 Null").arg(c.meanwhile));
        } else {
            rs->update();
            EXPECT_EQ(riga(), "Tre 10 Null");
        }
    }
}
