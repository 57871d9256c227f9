#include "DbTestSupport.h"

using namespace kltest;

TEST_F(DbTest, RollbackUndoesDataAndCatalogueChanges) {
    auto db = createDb();
    makeCorsi(*db);
    db->beginTrans();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
    db->execute("CREATE TABLE Temp (A LONG)", kl::FailOnError);
    db->createQueryDef("QryTemp", "SELECT A FROM Temp");
    auto td = db->tableDefs()["Corsi"];
    td->fields().append(td->createField("Nuovo", kl::dbType::Text, 5));
    db->rollback();

    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue(), 0);
    EXPECT_FALSE(db->tableDefs().contains("Temp"));
    EXPECT_FALSE(db->queryDefs().contains("QryTemp"));
    EXPECT_FALSE(db->tableDefs()["Corsi"]->fields().contains("Nuovo"));
    EXPECT_EQ(errorOf([&] { db->openRecordset("Temp"); }), 3078);
}

TEST_F(DbTest, TransactionsNest) {
    auto db = createDb();
    makeCorsi(*db);
    db->beginTrans();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
    db->beginTrans();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    db->rollback();
    db->commitTrans();
    auto rs = db->openRecordset("SELECT IdAttivita FROM Corsi", kl::RecordsetType::Snapshot);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field(0).integerValue(), 1);
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), 3034);
    EXPECT_EQ(errorOf([&] { db->rollback(); }), 3034);
}

TEST_F(DbTest, CommonStatementErrorsCarryTheEngineNumbers) {
    auto db = createDb();
    makeCorsi(*db);
    struct Case {
        const char* sql;
        int error;
    };
    const Case cases[] = {
        {"SELECT * FROM Nowhere", 3078},
        {"DELETE * FROM Nowhere", 3078},
        {"SELECT Missing FROM Corsi", 3061},
        {"SELECT * FROM Corsi", 3065},
        {"CREATE TABLE Corsi (A LONG)", 3010},
        {"DROP TABLE Nowhere", 3376},
        {"CREATE INDEX ID ON Corsi (Nowhere)", 3265},
        {"CREATE INDEX PrimaryKey ON Corsi (DenCorso)", 3375},
        {"CREATE INDEX Second ON Corsi (DenCorso) WITH PRIMARY", 3283},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] { db->execute(c.sql, kl::FailOnError); }), c.error);
    }
    EXPECT_EQ(errorOf([&] { db->openRecordset("SELECT * FROM Corsi", kl::RecordsetType::Table); }), 3219);
    EXPECT_EQ(errorOf([&] { db->openRecordset("DELETE * FROM Corsi"); }), 3219);
    EXPECT_EQ(errorOf([&] { db->tableDefs()["Nowhere"]; }), 3265);

    auto qd = db->createQueryDef("QryPerPratica",
                                 "PARAMETERS [Pratica] Text; SELECT * FROM Corsi WHERE NumPratica = [Pratica]");
    EXPECT_EQ(errorOf([&] { qd->openRecordset(); }), 3061);
    qd->setParameter("Pratica", "P1");
    EXPECT_EQ(qd->openRecordset()->recordCount(), 0);

    auto rs = db->openRecordset("Corsi");
    db->close();
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), 3420);
    EXPECT_EQ(errorOf([&] { db->execute("DELETE * FROM Corsi"); }), 3420);
}
