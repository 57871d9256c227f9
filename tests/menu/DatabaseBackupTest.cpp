#include "DossierFixture.h"
#include "core/Globals.h"
#include "menu/DatabaseBackup.h"
#include "platform/db/Database.h"
#include "platform/jetsql/TextCompare.h"
#include "support/DamagedDatabase.h"
#include "support/OtherProgramOnFile.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <zip.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An archive written entry by entry, names as given.
void craftArchive(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries) {
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        void* copy = malloc(static_cast<size_t>(data.size()) + 1);
        memcpy(copy, data.constData(), static_cast<size_t>(data.size()));
        zip_source_t* src = zip_source_buffer(za, copy, static_cast<zip_uint64_t>(data.size()), 1);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW), 0);
    }
    ASSERT_EQ(zip_close(za), 0);
}

// The fixture's program folder with KL5500.mdb closed, as the backup window
// holds it; a folder of archives of its own.
class DatabaseBackupTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        g_NomeMdb = "KL5500.mdb";
        g_PathMdb = g_dbKL5500->name();
        archivi = folder.path() + "/archivi";
        QDir().mkpath(archivi);
        g_dbKL5500->close();
    }

    QString picture() {
        auto db = kl::Database::open(g_PathMdb, kl::OpenOptions::exclusiveWith(program.localPassword()));
        return kl::test::databasePicture(*db);
    }
    void change() {
        auto db = kl::Database::open(g_PathMdb, kl::OpenOptions::exclusiveWith(program.localPassword()));
        db->execute("DELETE * FROM Corsi", kl::FailOnError);
    }
    bool restore(const QString& zip, bool copia, QString* errore = nullptr) {
        return EseguiRipristino(zip, g_PathMdb, program.localPassword(), copia, errore);
    }
    QString inProgram(const QString& name) const { return QFileInfo(g_PathMdb).absolutePath() + "/" + name; }

    void TearDown() override {
        g_NomeMdb.clear();
        g_PathMdb.clear();
    }

    QString archivi;
};

TEST_F(DatabaseBackupTest, TheArchiveNameTakesTheExtensionZip) {
    EXPECT_EQ(ArchivioDiBackup("C:\\Dati\\copia.bak"), "C:\\Dati\\copia.zip");
    EXPECT_EQ(ArchivioDiBackup("/home/u/copia.del.mese.bak"), "/home/u/copia.del.mese.zip");
    EXPECT_EQ(ArchivioDiBackup("/home/u.d/copia"), "/home/u.d/copia.zip");
    EXPECT_EQ(ArchivioDiBackup("/home/u/KL5500.zip"), "/home/u/KL5500.zip");
}

TEST_F(DatabaseBackupTest, BackupAndRestoreRoundTripWithAndWithoutACopyOfTheReplacedDatabase) {
    const QString originale = picture();
    const QString cartellaCorrente = QDir::currentPath();
    ASSERT_TRUE(EseguiBackup(archivi + "/copia.bak", g_PathMdb));
    EXPECT_TRUE(QFile::exists(archivi + "/copia.zip"));

    change();
    const QString cambiata = picture();
    ASSERT_NE(cambiata, originale);

    // Without the copy: the database is the archived one, nothing is kept.
    QString errore;
    ASSERT_TRUE(restore(archivi + "/copia.zip", false, &errore)) << errore.toStdString();
    EXPECT_EQ(picture(), originale);
    EXPECT_FALSE(QFileInfo::exists(inProgram("BackupDB")));
    EXPECT_FALSE(QFileInfo::exists(inProgram("DBUnzip")));

    // With the copy: the replaced database is kept in BackupDB.
    change();
    ASSERT_TRUE(restore(archivi + "/copia.zip", true));
    EXPECT_EQ(picture(), originale);
    auto copia =
        kl::Database::open(inProgram("BackupDB/KL5500.mdb"), kl::OpenOptions::exclusiveWith(program.localPassword()));
    EXPECT_EQ(kl::test::databasePicture(*copia), cambiata);
    EXPECT_FALSE(QFileInfo::exists(inProgram("DBUnzip")));
    EXPECT_EQ(QDir::currentPath(), cartellaCorrente) << "the current folder is never changed";
}

// A restore keeping a copy of a database that is damaged (often why it is
// replaced) keeps it as it is in BackupDB and puts the archived one in its
// place.
TEST_F(DatabaseBackupTest, ARestoreKeepingACopyOfADamagedDatabaseReplacesIt) {
    const QString originale = picture();
    ASSERT_TRUE(EseguiBackup(archivi + "/copia.bak", g_PathMdb));
    QByteArray danneggiato = bytesOf(g_PathMdb);
    const int pageSize = (uchar(danneggiato[16]) << 8) | uchar(danneggiato[17]);
    danneggiato.replace(danneggiato.size() / pageSize / 2 * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    {
        QFile f(g_PathMdb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(danneggiato);
    }
    QString errore;
    ASSERT_TRUE(restore(archivi + "/copia.zip", true, &errore)) << errore.toStdString();
    EXPECT_EQ(picture(), originale);
    EXPECT_TRUE(bytesOf(inProgram("BackupDB/KL5500.mdb")) == danneggiato);
}

TEST_F(DatabaseBackupTest, AFailedBackupLeavesThePreviousArchiveIntact) {
    ASSERT_TRUE(EseguiBackup(archivi + "/KL5500.zip", g_PathMdb));
    const QByteArray precedente = bytesOf(archivi + "/KL5500.zip");
    QFile::copy(g_PathMdb, folder.path() + "/spostato.mdb");
    QFile::remove(g_PathMdb);

    QString errore;
    EXPECT_FALSE(EseguiBackup(archivi + "/KL5500.zip", g_PathMdb, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(bytesOf(archivi + "/KL5500.zip"), precedente);
    QFile::rename(folder.path() + "/spostato.mdb", g_PathMdb);
}

// The program writes no list file beside its archives: a text file of the
// archive's name is the user's, and a backup over an existing archive keeps
// it.
TEST_F(DatabaseBackupTest, ATextFileBesideTheArchiveIsTheUsersAndStays) {
    QFile tesi(archivi + "/tesi.txt");
    ASSERT_TRUE(tesi.open(QIODevice::WriteOnly));
    tesi.write("capitolo 1");
    tesi.close();
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta == 0 ? "a new archive" : "over the existing archive");
        EXPECT_TRUE(EseguiBackup(archivi + "/tesi.zip", g_PathMdb));
        EXPECT_EQ(bytesOf(archivi + "/tesi.txt"), "capitolo 1");
    }
    EXPECT_EQ(QDir(archivi).entryList(QDir::Files, QDir::Name), (QStringList{"tesi.txt", "tesi.zip"}));
}

TEST_F(DatabaseBackupTest, ARefusedArchiveChangesNothing) {
    const QByteArray database = bytesOf(g_PathMdb);
    const QString senzaDatabase = archivi + "/senza.zip";
    const QString danneggiato = archivi + "/danneggiato.zip";
    const QString fuoriCartella = archivi + "/fuori.zip";
    const QString inCartella = archivi + "/sottocartella.zip";
    craftArchive(senzaDatabase, {{"altro.mdb", database}, {"note.txt", "x"}});
    craftArchive(danneggiato, {{"kl5500.MDB", QByteArray(4096, 'z')}});
    craftArchive(fuoriCartella, {{"KL5500.mdb", database}, {"../KL5500.mdb", "sovrascritto"}});
    craftArchive(inCartella, {{"vecchi/KL5500.mdb", database}});
    // A database of another installation (another password) is refused too.
    const QString altraPassword = archivi + "/altra.zip";
    {
        QDir().mkpath(archivi + "/altra");
        const QString altro = archivi + "/altra/KL5500.mdb";
        kl::Database::create(altro, "un'altra")->close();
        craftArchive(altraPassword, {{"KL5500.mdb", bytesOf(altro)}});
    }

    for (const QString& zip :
         {senzaDatabase, danneggiato, fuoriCartella, inCartella, altraPassword, archivi + "/inesistente.zip"}) {
        EXPECT_FALSE(restore(zip, true)) << zip.toStdString();
        EXPECT_EQ(bytesOf(g_PathMdb), database) << zip.toStdString();
        EXPECT_FALSE(QFileInfo::exists(inProgram("BackupDB"))) << zip.toStdString();
        EXPECT_FALSE(QFileInfo::exists(inProgram("DBUnzip"))) << zip.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(g_PathMdb).absolutePath() + "/../KL5500.mdb") &&
                 bytesOf(QFileInfo(g_PathMdb).absolutePath() + "/../KL5500.mdb") == "sovrascritto");
}

TEST_F(DatabaseBackupTest, OnlyTheDatabaseIsTakenFromTheArchive) {
    const QByteArray database = bytesOf(g_PathMdb);
    const QString originale = picture();
    craftArchive(archivi + "/piu.zip", {{"KL5500.ini", "[BaseDati]\r\nPassword=rubata\r\n"}, {"Kl5500.Mdb", database}});
    change();
    const QByteArray ini = bytesOf(inProgram("KL5500.ini"));
    ASSERT_TRUE(restore(archivi + "/piu.zip", false));
    EXPECT_EQ(bytesOf(inProgram("KL5500.ini")), ini);
    EXPECT_EQ(picture(), originale);
}

// The database held in an archive, written out as `file`.
void archived(const QString& zip, const QString& file) {
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(za, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(za, "KL5500.mdb", 0, &st), 0);
    QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
    zip_file_t* entry = zip_fopen(za, "KL5500.mdb", 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(zip_fread(entry, bytes.data(), st.size), zip_int64_t(st.size));
    zip_fclose(entry);
    zip_close(za);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// A number read by SQLite alone from `file`, -1 when it cannot be read.
QString sqliteValue(const QString& file, const char* sql) {
    sqlite3* db = nullptr;
    QString value = "-1";
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The indexes are in the engine's letter-case-blind order.
        kl::jet::registerCollation(db);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// The archive holds what the database holds as committed, checked whole:
// the commits still in a -wal beside it, not the half-written pages of a
// writer killed mid-way; a damaged database is no backup, and is told.
TEST_F(DatabaseBackupTest, TheArchiveHoldsTheCommittedDatabaseWholeOrTheBackupFails) {
    const QString corsi = sqliteValue(g_PathMdb, "SELECT count(*) FROM Corsi");
    ASSERT_NE(corsi, "-1");
    ASSERT_TRUE(EseguiBackup(archivi + "/precedente.zip", g_PathMdb));
    const QByteArray database = bytesOf(g_PathMdb);
    enum class Stato { WalDiCommit, ScrittoreInterrotto, Danneggiato };
    const struct {
        const char* what;
        Stato stato;
        const char* altrui;  // the other program's rows in the archive
    } cases[] = {
        {"the last commits in a -wal beside it", Stato::WalDiCommit, "500"},
        {"a writer killed mid-way, its journal beside it", Stato::ScrittoreInterrotto, "-1"},
        {"a page in the middle overwritten", Stato::Danneggiato, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* beside : {"-wal", "-shm", "-journal"}) QFile::remove(g_PathMdb + beside);
        {
            QFile f(g_PathMdb);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(database);
        }
        switch (c.stato) {
        case Stato::WalDiCommit: {
            const kl::test::OtherProgramInWal altro(g_PathMdb, false);
            ASSERT_TRUE(altro.ok());
            break;
        }
        case Stato::ScrittoreInterrotto:
            ASSERT_TRUE(kl::test::killWriterInTransaction(
                g_PathMdb,
                "CREATE TABLE Altrui AS WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c "
                "WHERE n < 5000) SELECT n, printf('%.200c', 'x') AS t FROM c; DELETE FROM Corsi"));
            break;
        case Stato::Danneggiato: kl::test::damagePage(g_PathMdb); break;
        }
        // The archive as the backup finds it (the one of the case before:
        // an archive stamps its entries with the time it was made).
        const QByteArray precedente = bytesOf(archivi + "/precedente.zip");
        QString errore;
        const bool riuscito = EseguiBackup(archivi + "/precedente.zip", g_PathMdb, &errore);
        if (!c.altrui) {
            EXPECT_FALSE(riuscito);
            EXPECT_TRUE(errore.startsWith("3049 - ")) << errore.toStdString();
            EXPECT_TRUE(bytesOf(archivi + "/precedente.zip") == precedente) << "the previous archive is kept";
            continue;
        }
        ASSERT_TRUE(riuscito) << errore.toStdString();
        archived(archivi + "/precedente.zip", folder.path() + "/estratto.mdb");
        EXPECT_EQ(sqliteValue(folder.path() + "/estratto.mdb", "PRAGMA quick_check"), "ok");
        EXPECT_EQ(sqliteValue(folder.path() + "/estratto.mdb", "SELECT count(*) FROM Corsi"), corsi);
        EXPECT_EQ(sqliteValue(folder.path() + "/estratto.mdb", "SELECT count(*) FROM Altrui"), c.altrui);
        QFile::remove(folder.path() + "/estratto.mdb");
    }
    for (const char* beside : {"-wal", "-shm", "-journal"}) QFile::remove(g_PathMdb + beside);
    QFile f(g_PathMdb);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(database);
}

}  // namespace
