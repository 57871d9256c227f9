#include "DbTestSupport.h"

#include "platform/db/DatabaseFiles.h"

#include <QDir>
#include <QFile>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;

namespace {

class WholeFileTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db = createDb("KL5500.mdb", "pwd");
        makeCorsi(*db);
        db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
    }

    int rowsIn(const QString& file, const QString& password = "pwd") {
        auto other = Database::open(file, OpenOptions::sharedWith(password));
        return int(other->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue());
    }

    QStringList filesHere() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    std::shared_ptr<Database> db;
};

}  // namespace

TEST_F(WholeFileTest, CloseCopyReplaceReopen) {
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("Kl5500.old"));
    db->reopen();
    db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (2, 'P2')", kl::FailOnError);
    db->close();
    EXPECT_EQ(rowsIn(path("Kl5500.old")), 1);

    kl::restoreDatabase(path("Kl5500.old"), path("KL5500.mdb"));
    db->reopen();
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue(), 1);
    EXPECT_TRUE(db->tableDefs()["Corsi"]->indexes().contains("PrimaryKey"));
}

TEST_F(WholeFileTest, FailedRestoreLeavesThePreviousFile) {
    db->close();
    QFile broken(path("backup.001"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(8192, 'z'));
    broken.close();
    const QStringList before = filesHere();
    EXPECT_NE(errorOf([&] { kl::restoreDatabase(path("backup.001"), path("KL5500.mdb")); }), 0);
    EXPECT_EQ(filesHere(), before) << "no temporary file is left";
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 1);
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("none.mdb"), path("KL5500.mdb")); }), 3024);
}

TEST_F(WholeFileTest, RestoreRefusesAFileStillOpen) {
    kl::copyDatabase(path("KL5500.mdb"), path("copy.mdb"));
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("copy.mdb"), path("KL5500.mdb")); }), 3045);
    EXPECT_TRUE(db->isOpen());
}

TEST_F(WholeFileTest, CompactionMakesANewFileThatKeepsThePassword) {
    db->execute("DELETE * FROM Corsi", kl::FailOnError);
    db->close();
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "bad"); }), 3031);
    EXPECT_FALSE(QFile::exists(path("C_KL5500.mdb")));
    kl::repairDatabase(path("KL5500.mdb"), "pwd");
    kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "pwd");
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C_KL5500.mdb"), "pwd"); }), 3204);
    EXPECT_EQ(errorOf([&] { Database::open(path("C_KL5500.mdb"), OpenOptions::sharedWith("x")); }), 3031);
    auto compacted = Database::open(path("C_KL5500.mdb"), OpenOptions::sharedWith("pwd"));
    EXPECT_TRUE(compacted->tableDefs().contains("Corsi"));
}

TEST_F(WholeFileTest, CompactionAndRestoreNeedTheFileFreeOfOtherProcesses) {
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("copy.mdb"));
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        char c = 0;
        auto other = Database::open(path("KL5500.mdb"), OpenOptions::sharedWith("pwd"));
        write(fromChild[1], "r", 1);
        read(toChild[0], &c, 1);
        _exit(0);
    }
    char ready = 0;
    ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
    EXPECT_EQ(errorOf([&] { kl::compactDatabase(path("KL5500.mdb"), path("C.mdb"), "pwd"); }), 3356);
    EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("copy.mdb"), path("KL5500.mdb")); }), 3356);
    write(toChild[1], "q", 1);
    waitpid(pid, nullptr, 0);
}

// Keys on text columns are in the engine's letter-case-blind order; the copy
// and the restore check the file through that order.
TEST_F(WholeFileTest, ADatabaseWithTextKeysIsCopiedAndRestored) {
    db->execute("CREATE TABLE Comuni (CodComune TEXT(6) CONSTRAINT PrimaryKey PRIMARY KEY, Denominazione TEXT(40))",
                kl::FailOnError);
    db->execute("INSERT INTO Comuni VALUES ('a001', 'Arezzo')", kl::FailOnError);
    db->execute("INSERT INTO Comuni VALUES ('B002', 'Bibbiena')", kl::FailOnError);
    db->close();
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    kl::restoreDatabase(path("KL5500.bak"), path("KL5500.mdb"));
    db->reopen();
    EXPECT_EQ(db->openRecordset("SELECT count(*) FROM Comuni")->field(0).integerValue(), 2);
}

// A backup cut short (its header counting pages the file no longer holds)
// opens, but is not a whole database: the restore refuses it and leaves the
// previous file; and a copy taken while this process has rows not yet
// committed holds the committed ones only.
TEST_F(WholeFileTest, ACopyIsTheCommittedDatabaseWholeOrRefused) {
    for (int i = 2; i < 400; ++i)
        db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (%1, 'P%1')").arg(i),
                    kl::FailOnError);
    db->beginTrans();
    db->execute("DELETE * FROM Corsi", kl::FailOnError);
    kl::copyDatabase(path("KL5500.mdb"), path("KL5500.bak"));
    db->rollback();
    db->close();
    EXPECT_EQ(rowsIn(path("KL5500.bak")), 399);

    QFile cut(path("KL5500.bak"));
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    EXPECT_NE(errorOf([&] { kl::restoreDatabase(path("KL5500.bak"), path("KL5500.mdb")); }), 0);
    EXPECT_EQ(rowsIn(path("KL5500.mdb")), 399);
}
