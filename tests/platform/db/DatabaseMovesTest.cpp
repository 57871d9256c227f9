// The layer's moves of whole database files with what is beside each name:
// a file and the journal or -wal that hold part of its state go together or
// not at all, whatever fails in between, and nothing of another file is left
// beside a name for SQLite to play over the file put there.

#include "DbTestSupport.h"

#include "platform/db/DatabaseFiles.h"
#include "support/OtherProgramOnFile.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <functional>

#include <dlfcn.h>

using namespace kltest;

namespace {

// The n-th rename from now fails (0: none does), as a failure or a kill
// between two steps of a move would leave it.
std::atomic<int> g_renameThatFails{0};

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (g_renameThatFails.load() > 0 && g_renameThatFails.fetch_sub(1) == 1) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

namespace {

class DatabaseMovesTest : public DbTest {
protected:
    void TearDown() override {
        g_renameThatFails = 0;
        DbTest::TearDown();
    }

    // A database of `rows` rows of table t, spread over many pages.
    static void make(const QString& file, int rows) {
        for (const char* beside : {"", "-journal", "-wal", "-shm"}) QFile::remove(file + beside);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        const QByteArray sql =
            "CREATE TABLE t (n INTEGER, testo TEXT); WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
            "SELECT n + 1 FROM c WHERE n < " +
            QByteArray::number(rows) + ") INSERT INTO t SELECT n, printf('%.200c', 'x') FROM c";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // What a file holds as SQLite reads it at its first opening (a journal
    // played back, a -wal read): "t=<rows> altrui=<rows or ->", or why not.
    static QString picture(const QString& file) {
        if (!QFile::exists(file)) return QStringLiteral("absent");
        sqlite3* db = nullptr;
        QString result;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            result = QStringLiteral("cannot open");
        const auto count = [&](const char* table) {
            sqlite3_stmt* st = nullptr;
            const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
            QString n = QStringLiteral("-");
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                n = QString::number(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
            return n;
        };
        sqlite3_stmt* check = nullptr;
        QString whole = QStringLiteral("?");
        if (result.isEmpty() && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            whole = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        sqlite3_finalize(check);
        if (result.isEmpty())
            result = QStringLiteral("t=") + count("t") + QStringLiteral(" altrui=") + count("Altrui") +
                     (whole == QLatin1String("ok") ? QString() : QStringLiteral(" damaged"));
        sqlite3_close(db);
        return result;
    }

    // What is beside a name: its journal, -wal and -shm that are there.
    static QStringList beside(const QString& file) {
        QStringList there;
        for (const char* b : {"-journal", "-wal", "-shm"})
            if (QFile::exists(file + b)) there << QString::fromLatin1(b);
        return there;
    }
};

// What a file is given beside it before the move.
enum class Beside {
    Nothing,
    WalOfCommits,         // another program's commits still in its -wal
    KilledWritersJournal  // a hot journal: the file reads whole only with it
};

void give(const QString& file, Beside what) {
    switch (what) {
    case Beside::Nothing: break;
    case Beside::WalOfCommits: {
        const kl::test::OtherProgramInWal other(file, false);
        ASSERT_TRUE(other.ok());
        ASSERT_TRUE(QFile::exists(file + "-wal"));
        break;
    }
    case Beside::KilledWritersJournal:
        ASSERT_TRUE(kl::test::killWriterInTransaction(file, "DELETE FROM t WHERE n % 3 = 0; UPDATE t SET n = -n"));
        break;
    }
}

QString expected(int rows, Beside what) {
    return QStringLiteral("t=%1 altrui=%2").arg(rows).arg(what == Beside::WalOfCommits ? "500" : "-");
}

}  // namespace

// The copy put back over a name whose file is gone: the journal or -wal the
// file left there belong to nobody and never reach the copy; the copy's own
// journal, -wal and -shm go with it.
TEST_F(DatabaseMovesTest, ACopyPutBackOverAnAbsentFileMeetsNothingOfItAndLeavesNothingOfItsOwn) {
    const QString live = path("KL5500.mdb");
    const QString copy = path("Kl5500.old");
    const QString aside = path("kl5500.bad");
    const struct {
        const char* what;
        Beside besideLive;  // given to the live file, which is then removed
        Beside besideCopy;
        bool staleJournalBesideCopy;  // an empty journal, not hot
    } cases[] = {
        {"a killed writer's journal beside the absent file", Beside::KilledWritersJournal, Beside::Nothing, false},
        {"a -wal of commits beside the absent file", Beside::WalOfCommits, Beside::Nothing, false},
        {"a -wal of commits beside the copy", Beside::Nothing, Beside::WalOfCommits, false},
        {"a stale journal beside the copy", Beside::Nothing, Beside::Nothing, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        make(live, 400);
        give(live, c.besideLive);
        QFile::remove(live);
        make(copy, 150);
        give(copy, c.besideCopy);
        if (c.staleJournalBesideCopy) {
            QFile journal(copy + "-journal");
            ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(errorOf([&] { EXPECT_TRUE(kl::setAsideAndRestore(copy, live, aside).isEmpty()); }), 0);
        EXPECT_EQ(beside(live), QStringList()) << "nothing of the file that was gone is left beside the copy";
        EXPECT_EQ(picture(live), expected(150, c.besideCopy));
        EXPECT_FALSE(QFile::exists(copy)) << "the copy is used up";
        EXPECT_EQ(beside(copy), QStringList()) << "nothing of the copy is left at its old name";
        EXPECT_FALSE(QFile::exists(aside));
    }
}

// A move that fails at any of its renames leaves both files whole, each
// with its own commits; one that succeeds leaves the moved file whole, with
// the commits that were beside it, and nothing of either at the old names.
TEST_F(DatabaseMovesTest, AMoveFailingAtAnyRenameKeepsEachFileWithItsCommits) {
    const QString source = path("c_new.MDB");
    const QString destination = path("c.MDB");
    for (const Beside besideSource : {Beside::Nothing, Beside::WalOfCommits, Beside::KilledWritersJournal}) {
        for (const Beside besideDestination : {Beside::Nothing, Beside::WalOfCommits, Beside::KilledWritersJournal}) {
            for (const int failing : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << "source " << int(besideSource) << ", destination "
                                                << int(besideDestination) << ", failing rename " << failing);
                make(source, 120);
                give(source, besideSource);
                make(destination, 300);
                give(destination, besideDestination);
                g_renameThatFails = failing;
                const int error = errorOf([&] { kl::moveDatabase(source, destination); });
                const bool failed = g_renameThatFails.load() == 0 && failing > 0;
                g_renameThatFails = 0;
                if (error != 0) {
                    EXPECT_TRUE(failed) << "refused with " << error << " and no rename failed";
                    EXPECT_EQ(picture(source), expected(120, besideSource)) << "the file to move is whole";
                    EXPECT_EQ(picture(destination), expected(300, besideDestination)) << "the file there is whole";
                } else {
                    EXPECT_EQ(beside(source), QStringList());
                    EXPECT_FALSE(QFile::exists(source));
                    EXPECT_EQ(picture(destination), expected(120, besideSource)) << "the moved file is whole";
                }
            }
        }
    }
}
