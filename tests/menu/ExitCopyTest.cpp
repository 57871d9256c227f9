#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "menu/ExitCopy.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A program folder with a small database whose one row tells copies apart.
class ExitCopyTest : public ::testing::Test {
protected:
    ExitCopyTest() {
        kl::setProgramFolder(folder.path());
        g_PathMdb = folder.filePath("KL5500.mdb");
        auto db = kl::Database::create(g_PathMdb);
        db->execute("CREATE TABLE Uscita (N LONG)", kl::FailOnError);
        db->execute("INSERT INTO Uscita (N) VALUES (0)", kl::FailOnError);
    }
    ~ExitCopyTest() override {
        g_PathApp.clear();
        g_PathMdb.clear();
    }
    // The program's n-th session: it changes the database, then leaves.
    void exitAfterSession(int n) {
        auto db = kl::Database::open(g_PathMdb);
        db->execute(QString("UPDATE Uscita SET N = %1").arg(n), kl::FailOnError);
        db->close();
        CopiaDiRiservaUscita();
    }
    int sessionIn(const QString& copy) const {
        auto db = kl::Database::open(folder.filePath(copy));
        return db->openRecordset("SELECT N FROM Uscita")->field(0).numberValue();
    }
    QStringList markers() const { return QDir(folder.path()).entryList({"*.lst"}, QDir::Files, QDir::Name); }

    TempFolder folder;
};

TEST_F(ExitCopyTest, FourExitsRotateOverThreeCopies) {
    ScriptedDialogs dlg;
    exitAfterSession(1);
    EXPECT_EQ(markers(), QStringList{"001.lst"});
    EXPECT_EQ(kl::textfile::readAll(folder.filePath("001.lst")), "\"ultimo backup\"\r\n");
    exitAfterSession(2);
    EXPECT_EQ(markers(), QStringList{"002.lst"});
    exitAfterSession(3);
    EXPECT_EQ(markers(), QStringList{"003.lst"});
    EXPECT_EQ(sessionIn("backup.001"), 1);
    EXPECT_EQ(sessionIn("backup.002"), 2);
    EXPECT_EQ(sessionIn("backup.003"), 3);
    exitAfterSession(4);
    EXPECT_EQ(markers(), QStringList{"001.lst"});
    EXPECT_EQ(sessionIn("backup.001"), 4);
    EXPECT_EQ(sessionIn("backup.002"), 2);
}

TEST_F(ExitCopyTest, MarkerNamesIgnoreLetterCaseAndAStrayNumberCountsAsNone) {
    ScriptedDialogs dlg;
    kl::textfile::writeLines(folder.filePath("002.LST"), {"\"ultimo backup\""});
    exitAfterSession(1);
    EXPECT_EQ(markers(), QStringList{"003.lst"});
    EXPECT_TRUE(QFile::exists(folder.filePath("backup.003")));

    QFile::remove(folder.filePath("003.lst"));
    kl::textfile::writeLines(folder.filePath("005.lst"), {"x"});
    exitAfterSession(2);
    EXPECT_EQ(markers(), (QStringList{"001.lst", "005.lst"}));
    EXPECT_EQ(sessionIn("backup.001"), 2);
}

TEST_F(ExitCopyTest, AFailedCopyKeepsThePreviousCopyAndItsMarker) {
    ScriptedDialogs dlg;
    exitAfterSession(1);
    // backup.002 cannot be written: a folder holds its name.
    ASSERT_TRUE(QDir(folder.path()).mkdir("backup.002"));
    dlg.expectMessageContaining("Errore ").withIcon(kl::Icon::Exclamation).withTitle("Errore nella copia di riserva");
    exitAfterSession(2);
    dlg.verify();
    EXPECT_TRUE(dlg.messages().front().contains(" -> "));
    EXPECT_EQ(markers(), QStringList{"001.lst"});
    EXPECT_EQ(sessionIn("backup.001"), 1);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.tmp*", "*~*"}, QDir::Files), QStringList{}) << "no work file left";

    // The next exit tries backup.002 again, not backup.001.
    QDir(folder.path()).rmdir("backup.002");
    exitAfterSession(3);
    EXPECT_EQ(markers(), QStringList{"002.lst"});
    EXPECT_EQ(sessionIn("backup.001"), 1);
    EXPECT_EQ(sessionIn("backup.002"), 3);
}

}  // namespace
