#include "DbTestSupport.h"
#include "platform/db/StatementFailure.h"

#include <QDir>
#include <QFileInfo>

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

// Row after row in a transaction of its own, inside an outer one, as the
// loaders write: each row's transaction ends as asked whatever the rows
// before it did and after the handle was reopened, and a failure of the
// statement that ends one (here injected at the third row's) leaves it open
// to be rolled back, as at the first.
TEST_F(DbTest, TransactionsRunRowAfterRowEndAsAsked) {
    auto db = createDb();
    makeCorsi(*db);
    const auto riga = [&](int id, bool tieni) {
        db->beginTrans();
        db->execute(QString("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P')").arg(id), kl::FailOnError);
        if (tieni)
            db->commitTrans();
        else
            db->rollback();
    };
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        if (giro == 1) db->reopen();
        const int primo = giro * 10;
        db->beginTrans();
        for (int i = 1; i <= 5; ++i) riga(primo + i, i % 2 == 1);
        db->commitTrans();
        {
            kl::db::StatementFailure failure("RELEASE kl_trans_1", /*skip=*/2);
            db->beginTrans();
            riga(primo + 6, true);
            riga(primo + 7, true);
            db->beginTrans();
            db->execute(QString("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P')").arg(primo + 8),
                        kl::FailOnError);
            EXPECT_NE(errorOf([&] { db->commitTrans(); }), 0) << "the third row's end fails";
            db->rollback();
            db->commitTrans();
        }
    }
    EXPECT_EQ(rowTexts(*db, "SELECT IdAttivita FROM Corsi ORDER BY IdAttivita"),
              QStringList({"Long(1)", "Long(3)", "Long(5)", "Long(6)", "Long(7)", "Long(11)", "Long(13)", "Long(15)",
                           "Long(16)", "Long(17)"}));
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), 3034);
#ifdef __linux__
    // Closed, the handle keeps nothing of the file open (a copy or a restore
    // of it follows).
    db->close();
    const QString file = QFileInfo(path("test.mdb")).canonicalFilePath();
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        EXPECT_NE(fd.symLinkTarget(), file);
#endif
}

// A row's transaction inside a long one keeps the pages it changes in
// memory however many they are, and undoes them from there: no temporary
// file is written for it, nor for a sort or a temporary table.
TEST_F(DbTest, ARowsTransactionInsideALongOneKeepsWhatItUndoesInMemory) {
    auto db = createDb();
    makeCorsi(*db);
    db->beginTrans();
    for (int id = 1; id <= 3000; ++id)
        db->execute(QString("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (%1, 'P%1', '%2')")
                        .arg(id)
                        .arg(QString(40, QLatin1Char('a' + id % 26))),
                    kl::FailOnError);
    db->commitTrans();
    const QStringList prima = rowTexts(*db, "SELECT IdAttivita, DenCorso FROM Corsi ORDER BY IdAttivita");
    ASSERT_EQ(prima.size(), 3000);

    const auto fileTemporanei = [] {
        QStringList aperti;
#ifdef __linux__
        // SQLite names its temporary files "etilqs_..." and removes them as
        // soon as they are open.
        for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
            if (fd.symLinkTarget().contains(QStringLiteral("etilqs_"))) aperti << fd.symLinkTarget();
#endif
        return aperti;
    };
    // Every page of the table changed by the long transaction, then again
    // inside the row's: the row's own journal takes them all, far more than
    // SQLite keeps in memory by default (64 KB).
    db->beginTrans();
    db->execute("UPDATE Corsi SET Ore = 1", kl::FailOnError);
    db->beginTrans();
    db->execute("UPDATE Corsi SET DenCorso = 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz'", kl::FailOnError);
    EXPECT_EQ(rowTexts(*db, "SELECT count(*) FROM (SELECT DISTINCT DenCorso FROM Corsi)"), QStringList({"Long(1)"}));
    EXPECT_EQ(fileTemporanei(), QStringList());
    db->rollback();
    db->commitTrans();
    EXPECT_EQ(rowTexts(*db, "SELECT IdAttivita, DenCorso FROM Corsi ORDER BY IdAttivita"), prima);
    EXPECT_EQ(rowTexts(*db, "SELECT Ore, count(*) FROM Corsi GROUP BY Ore"), QStringList({"Integer(1)|Long(3000)"}));
    EXPECT_EQ(fileTemporanei(), QStringList());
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
