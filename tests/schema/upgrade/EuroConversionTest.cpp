#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/upgrade/EuroConversion.h"

#include <QFile>

class EuroConversionTest : public UpgradeFixture {
protected:
    EuroConversionTest() {
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) VALUES (1001, 2009, 1, "
            "3872.54)");
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) VALUES (1001, 2009, 2, 0)");
    }

    bool backupPresent() { return QFile::exists(folder.filePath("KL5500.bak")); }
    QString reopenedPicture() {
        g_dbKL5500 = program.openLocal();
        return picture();
    }
};

TEST_F(EuroConversionTest, TheInstalledDatabaseGetsItsEuroFieldsAndAmountsOnce) {
    sql("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 1936270, Totale_Spesa = 1000");
    sql("UPDATE Spese_Sostenute SET Importo = Null WHERE Quadrimestre = 1");
    Euro();
    EXPECT_TRUE(backupPresent()) << "a field was missing: the copy is taken and kept";

    EXPECT_EQ(fieldLines("Corsi_Spese_Approvate").mid(10),
              (QStringList{"Euro type 7 size 8 req 0 zl 0 def [0]", "TotEuro type 7 size 8 req 0 zl 0 def [0]"}));
    EXPECT_EQ(fieldLines("Spese_Sostenute").last(), "Euro type 7 size 8 req 0 zl 0 def [0]");
    EXPECT_EQ(fieldLines("Spese_Sostenute_CARICAEST").last(), "Euro type 7 size 8 req 0 zl 0 def [0]");
    EXPECT_EQ(fieldLines("Impostazioni").last(), "Valuta type 10 size 4 req 0 zl 1 def [EURO]");
    EXPECT_EQ(columns("Qry_Corsi_Spese_Approvate").mid(columns("Qry_Corsi_Spese_Approvate").size() - 2),
              (QStringList{"Euro", "TotEuro"}));
    EXPECT_EQ(columns("Qry_Spese_Sostenute").last(), "Euro");
    EXPECT_EQ(db().queryDefs()["Qry_Stampa2C"]->sql(), SqlQryStampa2CEuro());
    EXPECT_EQ(columns("Qry_Stampa2C").size(), 23);

    // 1936270 lire are 1000 euro; 1000 lire 0.516456..., unrounded; Null stays Null.
    EXPECT_EQ(rows("SELECT DISTINCT Euro, TotEuro FROM Corsi_Spese_Approvate"),
              QStringList{QString("1000\t") + QString::number(1000 / 1936.27, 'g', 17)});
    EXPECT_EQ(rows("SELECT Euro FROM Spese_Sostenute ORDER BY Quadrimestre"), (QStringList{"<Null>", "0"}));
    EXPECT_EQ(rows("SELECT Valuta FROM Impostazioni"), QStringList{"'EURO'"});

    // A later start: no copy, no change but the working currency set again.
    QFile::remove(folder.filePath("KL5500.bak"));
    sql("UPDATE Impostazioni SET Valuta = 'LIRE'");
    sql("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 1");
    const QString current = picture().replace("'LIRE'", "'EURO'");
    Euro();
    EXPECT_FALSE(backupPresent()) << "nothing to convert: no copy";
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EuroConversionTest, OnlyTheMissingFieldIsAddedAndNothingIsConverted) {
    sql("ALTER TABLE Corsi_Spese_Approvate ADD COLUMN Euro DOUBLE");
    sql("UPDATE Corsi_Spese_Approvate SET Euro = 7");
    sql("ALTER TABLE Spese_Sostenute ADD COLUMN Euro DOUBLE");
    sql("UPDATE Spese_Sostenute SET Euro = 8");
    Euro();
    EXPECT_EQ(rows("SELECT DISTINCT Euro, TotEuro FROM Corsi_Spese_Approvate"), QStringList{"7\t<Null>"});
    EXPECT_EQ(rows("SELECT DISTINCT Euro FROM Spese_Sostenute"), QStringList{"8"});
    EXPECT_EQ(columns("Qry_Spese_Sostenute").last(), "Euro") << "the query gains the column alone";
    EXPECT_TRUE(columns("Qry_Corsi_Spese_Approvate").contains("TotEuro"));
}

TEST_F(EuroConversionTest, AnExistingQryStampa2CIsLeftAlone) {
    db().createQueryDef("Qry_Stampa2C", "SELECT Corsi.IdAttivita FROM Corsi");
    Euro();
    EXPECT_EQ(db().queryDefs()["Qry_Stampa2C"]->sql(), "SELECT Corsi.IdAttivita FROM Corsi");
}

// More rows than a 16-bit counter holds are all converted.
TEST_F(EuroConversionTest, AllRowsOfALargeTableAreConverted) {
    sql("CREATE TABLE Cifre (n LONG)");
    for (int i = 0; i < 10; ++i) sql(QString("INSERT INTO Cifre VALUES (%1)").arg(i));
    sql("DELETE * FROM Spese_Sostenute");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo) "
        "SELECT a.n * 10000 + b.n * 1000 + c.n * 100 + d.n * 10 + e.n, 2009, 1, 3872.54 "
        "FROM Cifre AS a, Cifre AS b, Cifre AS c, Cifre AS d, Cifre AS e WHERE a.n < 4");
    ASSERT_EQ(value("SELECT Count(*) FROM Spese_Sostenute").numberValue(), 40000);
    Euro();
    EXPECT_EQ(rows("SELECT Count(*), Min(Euro), Max(Euro) FROM Spese_Sostenute"), QStringList{"40000\t2\t2"});
    EXPECT_TRUE(dialogs.shown().empty());
}

// A failure after Corsi_Spese_Approvate is converted: the message, the file
// as it was when the step began, no copy left, the program ended.
TEST_F(EuroConversionTest, AFailureAfterTheFirstConversionPutsTheDatabaseBack) {
    sql("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 1936270");
    const QString before = picture();
    dialogs
        .expectMessage(
            "Errore irreversibile in 'Euro': Risorse di sistema esaurite. il programma sarà terminato. "
            "Verrà ripristinato il dataBase.")
        .withTitle("Viduv _KORAL55")
        .withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure("jet_div(\"importo\"");
        EXPECT_THROW(Euro(), kl::ProgramEnded);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_FALSE(backupPresent());
    EXPECT_EQ(reopenedPicture(), before);
}

// A primitive's failure: its own message, then the step's with no
// description; the database as it was.
TEST_F(EuroConversionTest, APrimitiveFailureEndsWithTheStepMessage) {
    db().queryDefs().remove("Qry_Spese_Sostenute");
    const QString before = picture();
    dialogs.expectMessageContaining("AddField2 - query Qry_Spese_Sostenute non presente nel db ");
    dialogs.expectMessage(
        "Errore irreversibile in 'Euro':  il programma sarà terminato. Verrà ripristinato il "
        "dataBase.");
    EXPECT_THROW(Euro(), kl::ProgramEnded);
    EXPECT_FALSE(backupPresent());
    EXPECT_EQ(reopenedPicture(), before);
}
