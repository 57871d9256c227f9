#include "DbTestSupport.h"

#include "platform/db/CommittedCopy.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/DbCore.h"
#include "platform/jetsql/TextCompare.h"
#include "support/OtherProgramOnFile.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <memory>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;

namespace {

QByteArray fileBytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A statement of SQLite alone (no catalogue of the layer, no busy timeout)
// on `file`, in this process: its first value as text, or SQLite's error.
QString sqliteAnswer(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    QString value;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        kl::jet::registerCollation(db);
        sqlite3_stmt* st = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const int step = rc == SQLITE_OK ? sqlite3_step(st) : rc;
        if (step == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else if (step != SQLITE_DONE)
            value = QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// The first leaf page of the table or index whose SQL names `words`.
qint64 firstLeafOf(const QString& file, const char* type, const char* words) {
    const QByteArray sql = QByteArray(
                               "SELECT min(pageno) FROM dbstat WHERE pagetype = 'leaf' AND name = (SELECT name "
                               "FROM sqlite_master WHERE type = '") +
                           type + "' AND sql LIKE '%" + words + "%')";
    return sqliteAnswer(file, sql.constData()).toLongLong();
}

void spoilPage(const QString& file, qint64 page, int pageSize) {
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return;
    f.seek((page - 1) * pageSize);
    f.write(QByteArray(pageSize, '\x5a'));
}

constexpr int kCopiedRows = 1199;

class CheckedCopyOnConnectionTest : public DbTest {
public:
    void SetUp() override {
        DbTest::SetUp();
        auto db = createDb("source.mdb", "pwd");
        makeCorsi(*db);
        db->execute("CREATE INDEX PerDenominazione ON Corsi (DenCorso)", kl::FailOnError);
        db->beginTrans();
        for (int i = 1; i <= kCopiedRows; ++i)
            db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (%1, 'P%1', '%2')")
                            .arg(i)
                            .arg(QString(40, QChar(u'a' + i % 26))),
                        kl::FailOnError);
        db->commitTrans();
        db->close();
        pristine = fileBytes(source());
        pageSize = (uchar(pristine[16]) << 8) | uchar(pristine[17]);
        kl::db::setCheckingOnConnection([this](const QString&) { ++checksOnConnection; });
    }
    void TearDown() override {
        kl::db::setCheckingOnConnection(nullptr);
        DbTest::TearDown();
    }

    QString source() const { return path("source.mdb"); }
    QString copy() const { return path("backup.001"); }
    QStringList filesHere() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

    // The program's connection on the source, every row of the table read
    // through it, in rowid order and in the index's order, so that SQLite
    // keeps their pages.
    std::shared_ptr<Database> openSource() {
        auto open = Database::open(source(), OpenOptions::sharedWith("pwd"));
        rowTexts(*open, "SELECT count(*), max(NumPratica) FROM Corsi");
        rowTexts(*open, "SELECT DenCorso FROM Corsi WHERE DenCorso > '' ORDER BY DenCorso");
        return open;
    }

    QByteArray pristine;
    int pageSize = 0;
    int checksOnConnection = 0;
};

}  // namespace

// Every kind of source, copied while the program has a connection idle on
// it and while it has none: the same verdict, with the same text, the same
// files left, the destination kept on a refusal and the source never
// written. With the connection the schema it has read serves the check of
// the pages copied, but where the source is not one file the copy can read
// alone (a -wal beside it) or the connection is not idle.
TEST_F(CheckedCopyOnConnectionTest, EverySourceGetsTheVerdictOfACopyCheckedOnItsOwn) {
    using Open = Database*;
    const struct {
        const char* what;
        std::function<std::shared_ptr<void>(CheckedCopyOnConnectionTest&, Open)> make;
        int error;
        bool onConnection;  // with the connection open
        qint64 rowsCopied;
    } cases[] = {
        {"whole", [](auto&, Open) { return nullptr; }, 0, true, kCopiedRows},
        {"damaged in a table page",
         [](auto& t, Open) {
             spoilPage(t.source(), firstLeafOf(t.source(), "table", "CREATE TABLE%Corsi"), t.pageSize);
             return nullptr;
         },
         3049, true, 0},
        {"damaged in an index page",
         [](auto& t, Open) {
             spoilPage(t.source(), firstLeafOf(t.source(), "index", "DenCorso"), t.pageSize);
             return nullptr;
         },
         3049, true, 0},
        {"damaged in its first page, the header whole",
         [](auto& t, Open) {
             QFile f(t.source());
             if (f.open(QIODevice::ReadWrite) && f.seek(100)) f.write(QByteArray(t.pageSize - 100, '\x5a'));
             return nullptr;
         },
         3049, true, 0},
        {"cut short",
         [](auto& t, Open) {
             QFile(t.source()).resize(t.pristine.size() / 2);
             return nullptr;
         },
         3049, false, 0},
        {"empty",
         [](auto& t, Open) {
             QFile(t.source()).resize(0);
             return nullptr;
         },
         3049, false, 0},
        {"not a database",
         [](auto& t, Open) {
             putBytes(t.source(), QByteArray(t.pristine.size(), '\x5a'));
             return nullptr;
         },
         3343, false, 0},
        {"in WAL mode, commits in its -wal",
         [](auto& t, Open) {
             const kl::test::OtherProgramInWal other(t.source(), false);
             EXPECT_TRUE(other.ok() && QFile::exists(t.source() + "-wal"));
             return nullptr;
         },
         0, false, kCopiedRows},
        {"a killed writer's journal beside it",
         [](auto& t, Open) {
             EXPECT_TRUE(
                 kl::test::killWriterInTransaction(t.source(),
                                                   "UPDATE Corsi SET Ore = 1, NumPratica = NumPratica || NumPratica"));
             return nullptr;
         },
         0, true, kCopiedRows},
        {"held by another program",
         [](auto& t, Open) {
             auto other = std::make_shared<kl::test::OtherProgram>(t.source(), "BEGIN EXCLUSIVE", true);
             EXPECT_TRUE(other->ok());
             return std::shared_ptr<void>(other);
         },
         3356, false, 0},
        {"a transaction of the program open on it",
         [](auto&, Open open) -> std::shared_ptr<void> {
             if (!open) return nullptr;
             open->beginTrans();
             open->execute("DELETE * FROM Corsi", kl::FailOnError);
             return std::shared_ptr<void>(open, [](Database* db) { db->rollback(); });
         },
         0, false, kCopiedRows},
    };
    const QByteArray previousCopy = pristine.left(pageSize * 8);
    for (const auto& c : cases) {
        struct Outcome {
            QString error;
            QStringList files;
            QByteArray sourceAfter;
        } outcomes[2];
        for (const bool withConnection : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withConnection ? ", the connection open" : ", no connection"));
            for (const char* beside : {"", "-journal", "-wal", "-shm"}) QFile::remove(source() + beside);
            putBytes(source(), pristine);
            putBytes(copy(), previousCopy);
            std::shared_ptr<Database> open = withConnection ? openSource() : nullptr;
            checksOnConnection = 0;
            int number = 0;
            QString error;
            QByteArray sourceBefore;
            QStringList filesBefore;
            {
                const std::shared_ptr<void> state = c.make(*this, open.get());
                sourceBefore = fileBytes(source());
                filesBefore = filesHere();
                try {
                    kl::copyDatabase(source(), copy());
                } catch (const kl::AppError& e) {
                    number = e.number();
                    error = e.numberAndDescription();
                }
            }
            Outcome& outcome = outcomes[withConnection ? 0 : 1];
            outcome = {error, filesHere(), fileBytes(source())};
            EXPECT_EQ(number, c.error) << error.toStdString();
            EXPECT_EQ(checksOnConnection, withConnection && c.onConnection ? 1 : 0);
            if (c.error != 0) {
                EXPECT_TRUE(error.contains(QStringLiteral("source.mdb"))) << error.toStdString();
                EXPECT_TRUE(fileBytes(copy()) == previousCopy) << "the destination is kept";
                EXPECT_TRUE(outcome.sourceAfter == sourceBefore) << "the source is not written";
                EXPECT_EQ(filesHere(), filesBefore) << "no file is left";
            } else {
                EXPECT_EQ(sqliteAnswer(copy(), "SELECT count(*) FROM Corsi").toLongLong(), c.rowsCopied);
                EXPECT_EQ(sqliteAnswer(copy(), "PRAGMA quick_check"), QStringLiteral("ok"));
                EXPECT_FALSE(QFile::exists(copy() + "-journal") || QFile::exists(copy() + "-wal"));
            }
            if (c.onConnection && c.error == 0 && withConnection) {
                EXPECT_TRUE(fileBytes(copy()) == fileBytes(source())) << "the copy holds the pages of the file";
            }
            if (open) open->close();
            outcome.files = filesHere();
        }
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcomes[0].error, outcomes[1].error);
        if (c.error != 0) {
            EXPECT_EQ(outcomes[0].files, outcomes[1].files);
            EXPECT_TRUE(outcomes[0].sourceAfter == outcomes[1].sourceAfter);
        }
    }
}

// The copy and its check are one read of the file: while the copy is being
// checked no program can commit to the source, so the pages checked are the
// pages copied; once the copy is done the source takes commits again. The
// connection is left as it was: its rows, and its own commits, go on.
TEST_F(CheckedCopyOnConnectionTest, NoCommitComesBetweenTheCopyAndItsCheck) {
    putBytes(copy(), QByteArray());
    auto open = openSource();
    QString commitMeanwhile;
    kl::db::setCheckingOnConnection([&](const QString&) {
        ++checksOnConnection;
        const int status = inChildProcess([&] {
            return sqliteAnswer(source(), "INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (5001, 'X')")
                           .contains(QStringLiteral("locked"))
                       ? 0
                       : 1;
        });
        commitMeanwhile = status == 0 ? QStringLiteral("refused") : QStringLiteral("not refused");
    });
    kl::copyDatabase(source(), copy());
    EXPECT_EQ(checksOnConnection, 1);
    EXPECT_EQ(commitMeanwhile, QStringLiteral("refused"));
    EXPECT_EQ(sqliteAnswer(copy(), "SELECT count(*) FROM Corsi").toLongLong(), kCopiedRows);
    EXPECT_EQ(sqliteAnswer(source(), "INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (5002, 'Y')"), QString());
    EXPECT_EQ(open->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue(), kCopiedRows + 1);
    open->execute("INSERT INTO Corsi (IdAttivita, NumPratica) VALUES (5003, 'Z')", kl::FailOnError);
    EXPECT_EQ(sqliteAnswer(source(), "SELECT count(*) FROM Corsi").toLongLong(), kCopiedRows + 2);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(open->core()->handle(), "PRAGMA main.mmap_size", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(st, 0), 0) << "the connection's map is put back";
    sqlite3_finalize(st);
}
