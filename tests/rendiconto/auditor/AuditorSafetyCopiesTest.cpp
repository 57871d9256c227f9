// The rotation of a confirmed safety copy into its place.

#include "rendiconto/auditor/AuditorSafetyCopies.h"

#include "platform/base/AppError.h"
#include "support/OtherProgramOnFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

class AuditorSafetyCopiesTest : public ::testing::Test {
protected:
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    void scrivi(const QString& nome, const QByteArray& testo) const {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    QByteArray contenuto(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList file() const { return QDir(cartella.path()).entryList(QDir::Files, QDir::Name); }
    CopiaDiSicurezza copia() const { return {percorso("c.MDB"), percorso("c_old.MDB"), percorso("c_new.MDB")}; }

    QTemporaryDir cartella;
};

// Every generation present: the old one gives way to the current, the
// current to the new.
TEST_F(AuditorSafetyCopiesTest, TheNewCopyTakesThePlaceOfTheCurrentWhichReplacesTheOldOne) {
    scrivi("c.MDB", "current");
    scrivi("c_old.MDB", "old");
    scrivi("c_new.MDB", "new");
    RuotaCopia(copia());
    EXPECT_EQ(file(), QStringList({"c.MDB", "c_old.MDB"}));
    EXPECT_EQ(contenuto("c.MDB"), "new");
    EXPECT_EQ(contenuto("c_old.MDB"), "current");
}

// The first copy has no current one to keep.
TEST_F(AuditorSafetyCopiesTest, TheFirstCopyMakesNoOldGeneration) {
    scrivi("c_new.MDB", "new");
    RuotaCopia(copia());
    EXPECT_EQ(file(), QStringList({"c.MDB"}));
    EXPECT_EQ(contenuto("c.MDB"), "new");
}

// A new copy gone missing is a failure (75), and the earlier generations
// stay as they were.
TEST_F(AuditorSafetyCopiesTest, AMissingNewCopyFailsAndMovesNothing) {
    scrivi("c.MDB", "current");
    scrivi("c_old.MDB", "old");
    try {
        RuotaCopia(copia());
        FAIL() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    EXPECT_EQ(contenuto("c.MDB"), "current");
    EXPECT_EQ(contenuto("c_old.MDB"), "old");
}

// A database of one generation of the copies: its name in every row of a
// table that spans many pages.
void generazione(const QString& file, const char* nome) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    const QByteArray sql = QByteArray(
                               "CREATE TABLE g (nome, n, testo); WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL "
                               "SELECT n + 1 FROM c WHERE n < 2000) INSERT INTO g SELECT '") +
                           nome + "', n, printf('%.200c', 'x') FROM c";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// What a copy holds, read as the next opening reads it: its generation, its
// rows, the other program's rows, and SQLite's check.
QString lettura(const QString& file) {
    sqlite3* db = nullptr;
    QString letto;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        for (const char* sql :
             {"SELECT min(nome) || '|' || count(*) FROM g", "SELECT count(*) FROM Altrui", "PRAGMA quick_check"}) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                letto += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            else
                letto += QStringLiteral("-");
            letto += u'|';
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return letto;
}

// A copy with a -wal or a journal beside it takes it along: every
// generation reads whole and as what it is, and nothing of the copy it
// replaces is played over it.
TEST_F(AuditorSafetyCopiesTest, EveryGenerationStaysWholeWithWhatIsBesideItsCopy) {
    const QString soloCorrente = "corrente|2000|-|ok|";
    const struct {
        const char* what;
        const char* file;
        bool wal;  // else a journal of a writer killed mid-way
        QString vecchia;
    } cases[] = {
        {"a -wal of commits beside the current copy", "c.MDB", true, "corrente|2000|500|ok|"},
        {"a killed writer's journal beside the current copy", "c.MDB", false, soloCorrente},
        {"a -wal of commits beside the old copy", "c_old.MDB", true, soloCorrente},
        {"a killed writer's journal beside the old copy", "c_old.MDB", false, soloCorrente},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : file()) QFile::remove(percorso(f));
        generazione(percorso("c_old.MDB"), "vecchia");
        generazione(percorso("c.MDB"), "corrente");
        generazione(percorso("c_new.MDB"), "nuova");
        if (c.wal) {
            const kl::test::OtherProgramInWal altro(percorso(c.file), false);
            ASSERT_TRUE(altro.ok());
            ASSERT_TRUE(QFile::exists(percorso(c.file) + "-wal"));
        } else {
            ASSERT_TRUE(
                kl::test::
                    killWriterInTransaction(percorso(c.file),
                                            "UPDATE g SET nome = 'a metà', testo = ''; DELETE FROM g WHERE n % 3 = 0"));
        }
        RuotaCopia(copia());
        EXPECT_EQ(lettura(percorso("c_old.MDB")), c.vecchia);
        EXPECT_EQ(lettura(percorso("c.MDB")), "nuova|2000|-|ok|");
        for (const char* f : {"c_new.MDB", "c.MDB-wal", "c.MDB-journal"})
            EXPECT_FALSE(QFile::exists(percorso(f))) << f << " is left";
    }
}

}  // namespace
