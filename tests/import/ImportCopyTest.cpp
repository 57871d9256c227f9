// The whole copy of KL5500.mdb around an import and its restore, with the
// database open as the program holds it.

#include "import/ImportCopy.h"

#include "../startup/StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>

namespace {

class ImportCopyTest : public StartupFixture {
protected:
    ImportCopyTest() {
        build();
        percorso = g_dbKL5500->name();
        copia = FileCopiaDiSicurezza(percorso, kCopiaImportazione);
    }

    static QByteArray bytes(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString percorso;
    QString copia;
};

TEST_F(ImportCopyTest, TheCopyReplacesAnOldOneAndItsRestoreBringsTheDatabaseBack) {
    EXPECT_TRUE(copia.endsWith("_IMPORT"));
    {
        QFile vecchia(copia);
        ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly));
        vecchia.write("copia di un'importazione precedente");
    }
    ASSERT_TRUE(Crea_DB_Backup(percorso, kCopiaImportazione));
    ASSERT_TRUE(g_dbKL5500->isOpen());
    const QByteArray copiata = bytes(copia);
    EXPECT_TRUE(copiata.startsWith("SQLite format 3")) << "the old copy is replaced";
    const int corsi = number("SELECT Count(*) FROM Corsi");

    sql("DELETE FROM Corsi");
    sql("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
        "Quadrimestre) VALUES ('1', '2003', 0, '2003', 2004, 99)");
    ASSERT_TRUE(Ripristina_DB_Backup(percorso, kCopiaImportazione));
    EXPECT_EQ(bytes(percorso), copiata) << "the restored file is the copy";
    EXPECT_FALSE(QFile::exists(copia)) << "the restore uses the copy up";
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi"), corsi);
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute_CARICAEST"), 0);
}

// Outside a transaction the copy is made with the handle kept open, so its
// exclusive lock never lets go, and it holds the handle's last commit.
TEST_F(ImportCopyTest, TheCopyIsOfTheCommittedFileWithTheHandleKeptOpen) {
    sql("DELETE FROM Corsi WHERE IdAttivita = 1001");
    const auto corsi = g_dbKL5500->openRecordset("SELECT IdAttivita FROM Corsi", kl::RecordsetType::Snapshot);
    ASSERT_TRUE(Crea_DB_Backup(percorso, kCopiaImportazione));
    EXPECT_NO_THROW(corsi->moveFirst()) << "the handle was closed around the copy";
    EXPECT_EQ(bytes(copia), bytes(percorso));
}

TEST_F(ImportCopyTest, ARestoreWithoutItsCopyKeepsTheDatabaseOpen) {
    const int corsi = number("SELECT Count(*) FROM Corsi");
    dialogs.expectMessageContaining("Ripristina_DB_Backup - 53 - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(Ripristina_DB_Backup(percorso, kCopiaImportazione));
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi"), corsi);
}

TEST_F(ImportCopyTest, AFailedCopyLeavesTheDatabaseOpenAsItWas) {
    // A folder in the copy's place: the copy cannot be renamed into it.
    ASSERT_TRUE(QDir().mkpath(copia + "/dentro"));
    const QByteArray prima = bytes(percorso);
    dialogs.expectMessageContaining("Crea_DB_Backup - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(Crea_DB_Backup(percorso, kCopiaImportazione));
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(bytes(percorso), prima);
    EXPECT_GT(number("SELECT Count(*) FROM Corsi"), 0);
}

TEST_F(ImportCopyTest, ADatabaseThatCannotBeReopenedEndsTheProgram) {
    // A copy that is a database of another password: it takes the file's
    // place, but the program's opening is refused.
    kl::Database::create(copia, "un'altra")->close();
    dialogs.expectMessageContaining("Ripristina_DB_Backup - ").withTitle("DICHIARAZIONE DI SPESA");
    dialogs.expectMessageContaining("Impossibile riaprire la base dati: il programma verrà chiuso.")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_THROW(Ripristina_DB_Backup(percorso, kCopiaImportazione), kl::ProgramEnded);
    EXPECT_FALSE(g_dbKL5500->isOpen());
}

}  // namespace
