#include "DbTestSupport.h"

#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FileLock.h"
#include "platform/db/KilledCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;

namespace {

// What another program gets when it opens the file: 0 when it can, else the
// error number it is refused with (as a small exit code).
int otherProcessOpens(const QString& file, const OpenOptions& options) {
    return inChildProcess([&] {
        try {
            Database::open(file, options);
            return 0;
        } catch (const kl::AppError& e) {
            return e.number() % 256;
        }
    });
}

constexpr int k3356 = 3356 % 256;
constexpr int k3045 = 3045 % 256;

class LockingTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        createDb("KL5500.mdb", "pwd")->close();
        createDb("TenutaDoc.mdb", "ZT")->close();
        local = path("KL5500.mdb");
        receipts = path("TenutaDoc.mdb");
    }
    QString local;
    QString receipts;
};

}  // namespace

TEST_F(LockingTest, AnExclusivelyOpenedFileIsRefusedToAnotherProcess) {
    auto db = Database::open(local, OpenOptions::exclusiveWith("pwd"));
    EXPECT_EQ(otherProcessOpens(local, OpenOptions::exclusiveWith("pwd")), k3356);
    EXPECT_EQ(otherProcessOpens(local, OpenOptions::sharedWith("pwd")), k3045);
    db->close();
    EXPECT_EQ(otherProcessOpens(local, OpenOptions::exclusiveWith("pwd")), 0);
    EXPECT_FALSE(QFile::exists(local + ".lock")) << "the last holder removes the lock file";
}

TEST_F(LockingTest, ExclusiveOpeningIsRefusedWhileAnotherProcessIsConnected) {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        // The other user: connected in shared mode until told to leave.
        char c = 0;
        int code = 0;
        try {
            auto other = Database::open(receipts, OpenOptions::sharedWith("ZT"));
            write(fromChild[1], "r", 1);
            read(toChild[0], &c, 1);
        } catch (...) {
            code = 1;
            write(fromChild[1], "x", 1);
        }
        _exit(code);
    }
    char ready = 0;
    ASSERT_EQ(read(fromChild[0], &ready, 1), 1);
    ASSERT_EQ(ready, 'r');

    EXPECT_EQ(errorOf([&] { Database::open(receipts, OpenOptions::exclusiveWith("ZT")); }), 3356);
    auto shared = Database::open(receipts, OpenOptions::sharedWith("ZT"));
    EXPECT_TRUE(shared->isOpen()) << "shared openings coexist";
    EXPECT_EQ(errorOf([&] { Database::open(receipts, OpenOptions::exclusiveWith("ZT")); }), 3356)
        << "our own shared handle is not lost by the refused attempt";

    write(toChild[1], "q", 1);
    int status = 0;
    waitpid(pid, &status, 0);
    auto exclusive = Database::open(receipts, OpenOptions::exclusiveWith("ZT"));
    EXPECT_TRUE(exclusive->isOpen()) << "once the other user left, one process may hold both handles";
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::sharedWith("ZT")), k3045);
    exclusive->close();
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::sharedWith("ZT")), 0)
        << "closing the exclusive handle leaves the shared one";
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::exclusiveWith("ZT")), k3356);
}

TEST_F(LockingTest, OneProcessHoldsTwoHandlesOnOneFile) {
    auto exclusive = Database::open(local, OpenOptions::exclusiveWith("pwd"));
    auto second = Database::open(local, OpenOptions::sharedWith("pwd"));
    exclusive->execute("CREATE TABLE T (A LONG)", kl::FailOnError);
    exclusive->execute("INSERT INTO T VALUES (1)", kl::FailOnError);
    second->execute("INSERT INTO T VALUES (2)", kl::FailOnError);
    EXPECT_EQ(exclusive->openRecordset("SELECT count(*) FROM T")->field(0).integerValue(), 2);
    second->close();
    EXPECT_EQ(otherProcessOpens(local, OpenOptions::sharedWith("pwd")), k3045);
}

// An exclusive opening shared in place: nobody else can take the file
// exclusively, others may connect once no other handle of this process
// holds it exclusively, and the handle goes on working (and reopens
// shared).
TEST_F(LockingTest, AnExclusiveOpeningSharedInPlaceLetsOthersConnectButNotTakeTheFile) {
    auto first = Database::open(receipts, OpenOptions::exclusiveWith("ZT"));
    auto second = Database::open(receipts, OpenOptions::exclusiveWith("ZT"));
    first->execute("CREATE TABLE T (A LONG)", kl::FailOnError);
    first->share();
    EXPECT_FALSE(first->options().exclusive);
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::sharedWith("ZT")), k3045)
        << "another handle of this process still holds the file exclusively";
    second->close();
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::sharedWith("ZT")), 0);
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::exclusiveWith("ZT")), k3356);
    first->execute("INSERT INTO T VALUES (1)", kl::FailOnError);
    EXPECT_EQ(first->openRecordset("SELECT count(*) FROM T")->field(0).integerValue(), 1);
    first->share();  // already shared: nothing
    first->reopen();
    EXPECT_FALSE(first->options().exclusive);
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::sharedWith("ZT")), 0);
    first->close();
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::exclusiveWith("ZT")), 0);
    EXPECT_FALSE(QFile::exists(receipts + ".lock")) << "the last holder removes the lock file";
}

// Once shared, the file can change under the handle: a row another program
// changed is read as it now stands, as it is on a handle opened shared.
TEST_F(LockingTest, AnOpeningSharedInPlaceSeesWhatOthersCommit) {
    auto first = Database::open(receipts, OpenOptions::exclusiveWith("ZT"));
    first->execute("CREATE TABLE T (A LONG)", kl::FailOnError);
    first->execute("INSERT INTO T VALUES (1)", kl::FailOnError);
    auto rs = first->openRecordset("SELECT * FROM T", kl::RecordsetType::Dynaset);
    EXPECT_EQ(rs->field(0).integerValue(), 1);
    first->share();
    ASSERT_EQ(inChildProcess([&] {
                  auto other = Database::open(receipts, OpenOptions::sharedWith("ZT"));
                  other->execute("UPDATE T SET A = 2", kl::FailOnError);
                  return 0;
              }),
              0);
    rs->moveFirst();
    EXPECT_EQ(rs->field(0).integerValue(), 2) << "the row another program changed, read again";
}

TEST_F(LockingTest, PasswordIsCheckedAtOpening) {
    EXPECT_EQ(errorOf([&] { Database::open(local, OpenOptions::sharedWith("wrong")); }), 3031);
    EXPECT_EQ(errorOf([&] { Database::open(local); }), 3031);
    auto db = Database::open(local, OpenOptions::exclusiveWith("pwd"));
    db->newPassword("pwd", "nuova");
    db->close();
    EXPECT_EQ(errorOf([&] { Database::open(local, OpenOptions::sharedWith("pwd")); }), 3031);
    EXPECT_NO_THROW(Database::open(local, OpenOptions::sharedWith("nuova")));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("nuova")) << "the password is not kept in the clear";
}

TEST_F(LockingTest, OpeningErrors) {
    EXPECT_EQ(errorOf([&] { Database::open(path("missing.mdb")); }), 3024);
    QFile junk(path("junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    EXPECT_EQ(errorOf([&] { Database::open(path("junk.mdb")); }), 3343);
    EXPECT_EQ(errorOf([&] { Database::create(local, "pwd"); }), 3204);
}

// A symbolic link standing where a presence lock goes is never followed:
// the opening is refused naming the lock file, and neither the link's
// target (outside the folder, existing or not) nor the link changes. The
// start's sweep of killed copies, which takes the lock of each temporary's
// destination, creates nothing there either.
TEST_F(LockingTest, ALockFileIsNeverReachedThroughASymbolicLink) {
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString lock = local + ".lock";
    const QString dangling = outside.filePath("created-through-the-link");
    const QString existing = outside.filePath("someone-elses-file");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contents of another file");
    }
    const QString told = "3051 - " + kl::dbErrorDescription(kl::dberr::CannotOpenFile, lock);
    const auto errorText = [](const std::function<void()>& opening) {
        try {
            opening();
        } catch (const kl::AppError& e) {
            return QString::number(e.number()) + " - " + e.description();
        }
        return QStringLiteral("opened");
    };
    for (const QString& target : {dangling, existing}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(lock);
        ASSERT_TRUE(QFile::link(target, lock));
        EXPECT_EQ(errorText([&] { Database::open(local, OpenOptions::sharedWith("pwd")); }), told);
        EXPECT_EQ(errorText([&] { Database::open(local, OpenOptions::exclusiveWith("pwd")); }), told);
        EXPECT_EQ(errorText([&] { kl::db::FileLock held(local, kl::db::LockMode::Exclusive); }), told);
        EXPECT_EQ(kl::db::FileLock::holdersInProcess(local), 0);
        EXPECT_FALSE(kl::db::FileLock::heldExclusivelyElsewhere(local));
        EXPECT_EQ(QFileInfo(lock).symLinkTarget(), target) << "the link stays as it was";
    }
    EXPECT_FALSE(QFileInfo::exists(dangling)) << "nothing is created at the link's target";
    QFile other(existing);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("contents of another file"));

    // A killed copy's temporary beside a dangling link at its destination's
    // lock file.
    QFile::remove(lock);
    ASSERT_TRUE(QFile::link(dangling, lock));
    {
        QFile killed(local + ".kl-tmp");
        ASSERT_TRUE(killed.open(QIODevice::WriteOnly));
        killed.write("half a copy");
    }
    for (int start = 0; start < 2; ++start) kl::db::removeKilledCopies(QFileInfo(local).absolutePath());
    EXPECT_FALSE(QFileInfo::exists(dangling)) << "the sweep created the link's target";
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"someone-elses-file"});
}

namespace {

// Runs `work` in `count` processes started together; the exit codes.
std::vector<int> inProcessesAtOnce(int count, const std::function<int()>& work) {
    int go[2];
    if (pipe(go) != 0) return {};
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c = 0;
            read(go[0], &c, 1);  // returns when the parent closes its end
            int code = 255;
            try {
                code = work();
            } catch (...) {
                code = 254;
            }
            _exit(code);
        }
        pids.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    std::vector<int> codes;
    for (const pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

}  // namespace

TEST_F(LockingTest, SharedOpeningsOfTwoProcessesAtTheSameMomentAreNeverRefused) {
    // Each process opens and closes the shared file over and over; the last
    // one out removes the lock file while the other comes in.
    const auto refusals = [this](int rounds, bool wholeDatabase) {
        return [=, this] {
            int refused = 0;
            for (int i = 0; i < rounds; ++i) {
                try {
                    if (wholeDatabase) {
                        Database::open(receipts, OpenOptions::sharedWith("ZT"))->close();
                    } else {
                        kl::db::FileLock lock(receipts, kl::db::LockMode::Shared);
                    }
                } catch (const kl::AppError&) {
                    ++refused;
                }
            }
            return std::min(refused, 250);
        };
    };
    EXPECT_EQ(inProcessesAtOnce(2, refusals(3000, false)), std::vector<int>({0, 0})) << "lock file alone";
    EXPECT_EQ(inProcessesAtOnce(2, refusals(300, true)), std::vector<int>({0, 0})) << "whole openings";
    EXPECT_FALSE(QFile::exists(receipts + ".lock"));
    EXPECT_EQ(otherProcessOpens(receipts, OpenOptions::exclusiveWith("ZT")), 0);
}
