#include "DbTestSupport.h"

#include "platform/db/ChangeCounter.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/FileHold.h"
#include "platform/db/DbErrors.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

using namespace kltest;
using kl::db::FileHold;

namespace {

class FileHoldTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto db = createDb("TenutaDoc.mdb", "pwd");
        makeCorsi(*db);
        db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (1, 'P1')", kl::FailOnError);
        db->close();
        file = path("TenutaDoc.mdb");
        copy = path("copia.mdb");
        QFile::copy(file, copy);
    }

    // What another process meets opening the file through the layer, shared
    // or exclusively, and committing a row: 0 when it committed, or the
    // error number.
    int otherProcessCommits(bool exclusive) const {
        const int code = inChildProcess([&] {
            const int error = errorOf([&] {
                auto db = kl::Database::open(file, exclusive ? kl::OpenOptions::exclusiveWith("pwd")
                                                             : kl::OpenOptions::sharedWith("pwd"));
                db->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (77, 'P77')", kl::FailOnError);
                db->close();
            });
            if (error == 0) return 0;
            return error == kl::dberr::FileInUse ? 1 : error == kl::dberr::DatabaseOpenedExclusively ? 2 : 3;
        });
        if (code == 1) return kl::dberr::FileInUse;
        if (code == 2) return kl::dberr::DatabaseOpenedExclusively;
        return -code;
    }

    QString file;
    QString copy;
};

}  // namespace

// From the first read to the last replacement nobody else opens the file:
// what was read of it is what is replaced. Let go, it opens again.
TEST_F(FileHoldTest, OtherProcessesAreKeptOutFromTheFirstReadToTheLastReplacement) {
    {
        FileHold hold(file);
        ASSERT_TRUE(hold.held());
        EXPECT_EQ(hold.changeCounter(), kl::db::committedChangeCounter(file));
        EXPECT_EQ(hold.header().changeCounter, *hold.changeCounter());
        EXPECT_TRUE(hold.sameBytesAs(copy));
        EXPECT_FALSE(hold.lastCommitMark());
        EXPECT_EQ(otherProcessCommits(false), kl::dberr::FileInUse);
        EXPECT_EQ(otherProcessCommits(true), kl::dberr::DatabaseOpenedExclusively);
        hold.setAside(path("accantonata.mdb"));
        EXPECT_EQ(otherProcessCommits(false), kl::dberr::FileInUse) << "still held after the set-aside";
        hold.replaceWithCopyOf(copy);
        EXPECT_EQ(otherProcessCommits(false), kl::dberr::FileInUse) << "still held after the replacement";
    }
    EXPECT_EQ(otherProcessCommits(false), 0);
    FileHold again(file);
    EXPECT_FALSE(again.sameBytesAs(copy)) << "the other process's commit";
}

// The hold of a run is passed on without letting the file go: a handle of
// this process may be open when the hold is taken, and keeps the file from
// being replaced until it is closed.
TEST_F(FileHoldTest, AHandleOfThisProcessIsPassedOnAndMustCloseBeforeTheReplacement) {
    auto run = kl::Database::open(file, kl::OpenOptions::exclusiveWith("pwd"));
    FileHold hold(file);
    EXPECT_EQ(errorOf([&] { hold.replaceWithCopyOf(copy); }), kl::dberr::FileInUse);
    run->close();
    EXPECT_EQ(otherProcessCommits(false), kl::dberr::FileInUse) << "never free in between";
    EXPECT_EQ(errorOf([&] { hold.replaceWithCopyOf(copy); }), 0);
}

// A file another process has open cannot be held: it is refused, or only
// looked at - the reads work, and a replacement meets the refusal.
TEST_F(FileHoldTest, AFileAnotherProcessHasOpenIsRefusedOrOnlyLookedAt) {
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        auto db = kl::Database::open(file, kl::OpenOptions::sharedWith("pwd"));
        (void)!write(ready[1], "r", 1);
        char c = 0;
        (void)!read(release[0], &c, 1);
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(errorOf([&] { FileHold refused(file); }), kl::dberr::DatabaseOpenedExclusively);
    FileHold look(file, FileHold::WhenRefused::OnlyLook);
    EXPECT_FALSE(look.held());
    EXPECT_TRUE(look.changeCounter().has_value());
    EXPECT_TRUE(look.sameBytesAs(copy));
    EXPECT_EQ(errorOf([&] { look.replaceWithCopyOf(copy); }), kl::dberr::DatabaseOpenedExclusively);
    (void)!write(release[1], "x", 1);
    waitpid(pid, nullptr, 0);
    for (const int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}
