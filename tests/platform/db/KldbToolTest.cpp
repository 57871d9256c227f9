#include "DbTestSupport.h"

#include <QProcess>

using namespace kltest;

namespace {

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

ToolRun runKldb(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KLDB_PATH), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST_F(DbTest, ToolPrintsRowsAsTabSeparatedTextWithAHeader) {
    auto db = createDb("k.mdb", "pw");
    makeCorsi(*db);
    db->execute("INSERT INTO Corsi VALUES (1, 'P1', 'Uno', 10, 2.5, #12/31/2009#)", kl::FailOnError);
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    auto rs = db->openRecordset("Corsi");
    rs->edit();
    rs->setField("DenCorso", "a\tb");
    rs->update();
    db->close();

    const ToolRun run = runKldb({"-p", "pw", path("k.mdb"), "SELECT * FROM Corsi ORDER BY IdAttivita"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "IdAttivita\tNumPratica\tDenCorso\tOre\tImporto\tDataInizio\n"
              "1\tP1\ta\\tb\t10\t2.5\t31/12/2009\n"
              "2\tP2\t\t\t\t\n");
}

TEST_F(DbTest, ToolReportsTheErrorNumberAndText) {
    createDb("k.mdb", "pw")->close();
    ToolRun run = runKldb({"-p", "pw", path("k.mdb"), "SELECT * FROM Nowhere"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("Error 3078: ")) << run.err.toStdString();
    run = runKldb({path("k.mdb"), "SELECT 1"});
    EXPECT_TRUE(run.err.startsWith("Error 3031: ")) << run.err.toStdString();
    run =
        runKldb({"-p", "pw", path("k.mdb"), "CREATE TABLE T (A LONG)", "INSERT INTO T VALUES (5)", "SELECT A FROM T"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "A\n5\n");
}
