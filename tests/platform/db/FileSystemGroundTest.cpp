#include "DbTestSupport.h"

#include "platform/db/DatabaseFiles.h"
#include "platform/db/KilledCopies.h"
#include "support/RefusingFileSystem.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace kltest;
using kl::Database;
using kl::OpenOptions;

namespace {

// The copies and restores of the database files on the ground users keep
// their folders on: a file system that refuses links and permissions, a
// disk that fills.
class FileSystemGroundTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        auto db = createDb("KL5500.mdb", "pwd");
        makeCorsi(*db);
        db->beginTrans();
        for (int i = 1; i <= 300; ++i)
            db->execute(QStringLiteral("INSERT INTO Corsi (IdAttivita, NumPratica, DenCorso) VALUES (%1, 'P%1', '%2')")
                            .arg(i)
                            .arg(QString(40, u'c')),
                        kl::FailOnError);
        db->commitTrans();
        db->close();
    }

    int rowsIn(const QString& file) {
        auto other = Database::open(file, OpenOptions::sharedWith("pwd"));
        const int rows = int(other->openRecordset("SELECT count(*) FROM Corsi")->field(0).integerValue());
        other->close();
        return rows;
    }
    QByteArray bytesOf(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList filesHere() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

}  // namespace

// Each copy and restore of a database file, on a file system that refuses
// links, unnamed temporary files and every change of permissions or group
// (FAT, some network shares): each ends with its files whole, and nothing
// of its work left beside them.
TEST_F(FileSystemGroundTest, EveryCopyAndRestoreIsWholeOnAFileSystemThatRefusesLinksAndPermissions) {
    const QString live = path("KL5500.mdb");
    QDir().mkpath(path("BAD"));
    const struct {
        const char* name;
        std::function<void()> run;
        QString whole;  // the file the operation leaves, with the 300 rows
    } cases[] = {
        {"copy", [&] { kl::copyDatabase(live, path("Kl5500.old")); }, path("Kl5500.old")},
        {"copy over a copy", [&] { kl::copyDatabase(live, path("Kl5500.old")); }, path("Kl5500.old")},
        {"restore", [&] { kl::restoreDatabase(path("Kl5500.old"), live); }, live},
        {"set aside", [&] { kl::setDatabaseAside(live, path("BAD/aside.mdb")); }, path("BAD/aside.mdb")},
        {"set aside over a file set aside", [&] { kl::setDatabaseAside(live, path("BAD/aside.mdb")); },
         path("BAD/aside.mdb")},
        {"set aside and restore",
         [&] {
             kl::copyDatabase(live, path("backup.001"));
             kl::setAsideAndRestore(path("backup.001"), live, path("BAD/kl5500.bad"));
         },
         path("BAD/kl5500.bad")},
        {"move", [&] { kl::moveDatabase(path("Kl5500.old"), path("Kl5500.mov")); }, path("Kl5500.mov")},
        {"compaction", [&] { kl::compactDatabase(live, path("C_KL5500.mdb"), "pwd"); }, path("C_KL5500.mdb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const kl::test::RefusingFileSystem fat;
            EXPECT_EQ(errorOf(c.run), 0);
        }
        EXPECT_EQ(rowsIn(c.whole), 300);
        EXPECT_EQ(rowsIn(live), 300);
        for (const QString& f : filesHere())
            EXPECT_FALSE(f.contains(".kl-") || f.endsWith(".lock") || f.endsWith("-journal")) << f.toStdString();
    }
}

// A copy or a restore on a disk whose writes fail for want of room is told
// as a full disk, and the file it would have replaced stays byte for byte.
TEST_F(FileSystemGroundTest, ACopyOrRestoreOnADiskThatFillsIsToldAndReplacesNothing) {
    const QString live = path("KL5500.mdb");
    kl::copyDatabase(live, path("Kl5500.old"));
    const QByteArray copy = bytesOf(path("Kl5500.old"));
    const QByteArray before = bytesOf(live);
    const QStringList files = filesHere();
    {
        const kl::test::FillingDisk full(8192);
        EXPECT_EQ(errorOf([&] { kl::copyDatabase(live, path("Kl5500.old")); }), 3026);
        EXPECT_EQ(errorOf([&] { kl::restoreDatabase(path("Kl5500.old"), live); }), 3026);
        EXPECT_EQ(errorOf([&] { kl::setDatabaseAside(live, path("Kl5500.old")); }), 3026);
    }
    EXPECT_TRUE(bytesOf(path("Kl5500.old")) == copy);
    EXPECT_TRUE(bytesOf(live) == before);
    EXPECT_EQ(filesHere(), files);
}

// A database shared by a group (mode 0660) stays the group's when a copy is
// put back over it: the restored file does not become the restorer's group
// alone.
TEST_F(FileSystemGroundTest, ARestoredDatabaseKeepsTheGroupAndPermissionsOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file another group takes the administrator";
    const QString live = path("KL5500.mdb");
    kl::copyDatabase(live, path("Kl5500.old"));
    const gid_t group = ::getegid() + 4242;
    ASSERT_EQ(::chown(QFile::encodeName(live).constData(), uid_t(-1), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(live).constData(), 0660), 0);
    kl::restoreDatabase(path("Kl5500.old"), live);
    struct stat restored {};
    ASSERT_EQ(::stat(QFile::encodeName(live).constData(), &restored), 0);
    EXPECT_EQ(restored.st_gid, group);
    EXPECT_EQ(restored.st_mode & 0777, 0660u);
    EXPECT_EQ(rowsIn(live), 300);
}

// The start's sweep of a folder removes what killed copies and writes left
// under the names the program writes, in their letter case, and nothing
// else.
TEST(KilledCopiesSweep, OnlyTheNamesTheProgramWritesAreRemoved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList killed = {"KL5500.mdb.kl-tmp", "KL5500.mdb.kl-tmp-journal", "FP.ini.kl-new-abc123",
                                "KL5500-OperazioneInCorso.txt.kl-new-0z9y8x", "Assente.mdb.lock"};
    const QStringList others =
        {"x.KL-TMP",     "KL5500.mdb.Kl-Tmp", "FP.ini.KL-NEW-abc123", "FP.ini.kl-new-abc12", "FP.ini.kl-new-ABC123",
         "Assente.LOCK", "KL5500.mdb",        "StampaR1.pdf.00kr5w"};
    for (const QString& name : killed + others) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    kl::db::removeKilledCopies(dir.path());
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList expected = others;
    expected.sort();
    EXPECT_EQ(left, expected);
}
