// Moving a declaration to another calendar year, guarded by a copy of the
// whole database file.

#include "maintenance/ClosingYearMove.h"

#include "../startup/StartupFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "support/fixtures/DatabaseListing.h"

#include <QFile>

namespace {

using namespace kl::test;

class ClosingYearMoveTest : public StartupFixture {
protected:
    ClosingYearMoveTest() {
        // The closing declaration of the dossier under 2009, with a period
        // of the same year and a closing declaration of another dossier.
        dossier.addDeclaredPeriod(fixture::kCorso, 2009, 99, 100, 5, 5);
        dossier.addDeclaredValue(fixture::kCorso, 2009, 99, 1, 1, 10, 20);
        dossier.addDeclaredPeriod(fixture::kCorso, 2009, 1, 100, 5, 5);
        dossier.addDeclaredValue(fixture::kCorso, 2009, 1, 1, 1, 10, 20);
        addActivity(5001, "C").set("NumPratica", "2009/5000");
        dossier.addDeclaredPeriod(5001, 2009, 99, 100, 5, 5);
        build();
        sql("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
            "AzCompSubCodice) VALUES (1001, '2009', 99, '10.0.0.1', 7, 0)");
    }

    QStringList anni(const QString& tabella) {
        return rows("SELECT IdAttivita, AnnoSolare, Quadrimestre FROM " + tabella +
                    " ORDER BY IdAttivita, Quadrimestre");
    }
};

TEST_F(ClosingYearMoveTest, OnlyThePeriodOfTheDossierMovesAndTheCopyStays) {
    EXPECT_TRUE(SpostaAnnoSolareDPS99(fixture::kNumPratica, "2009", "2010", 99));
    EXPECT_EQ(anni("Spese_Sostenute"), QStringList({"1001|2009|1", "1001|2010|99", "5001|2009|99"}));
    EXPECT_EQ(anni("Val_Att_e_Ore"), QStringList({"1001|2009|1", "1001|2010|99"}));
    EXPECT_EQ(anni("Spese_Sostenute_SEDEGIUST"), QStringList({"1001|2009|1", "1001|2010|99", "5001|2009|99"}));
    EXPECT_EQ(anni("AziendeCorsiDichiarazioni"), QStringList({"1001|2010|99"}));
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_TRUE(QFile::exists(FileCopiaDiSicurezza(g_dbKL5500->name(), kCopiaSpostaAnnoDPS99)));

    // A period without rows moves nothing and succeeds; the copy is new.
    EXPECT_TRUE(SpostaAnnoSolareDPS99(fixture::kNumPratica, "2007", "2008", 2));
    EXPECT_EQ(anni("Spese_Sostenute"), QStringList({"1001|2009|1", "1001|2010|99", "5001|2009|99"}));
}

TEST_F(ClosingYearMoveTest, AFailureInTheThirdTableBringsTheWholeDatabaseBack) {
    const QString prima = databasePicture(*g_dbKL5500);
    dialogs.expectMessageContaining("L'operazione di allineamento non è andata a buon fine")
        .withTitle("SpostaAnnoSolareDPS99: Operazione fallita")
        .withIcon(kl::Icon::Information);
    {
        kl::db::StatementFailure guasto("UPDATE \"Spese_Sostenute\"");
        EXPECT_FALSE(SpostaAnnoSolareDPS99(fixture::kNumPratica, "2009", "2010", 99));
        EXPECT_TRUE(guasto.fired());
    }
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(databasePicture(*g_dbKL5500), prima);
    EXPECT_FALSE(QFile::exists(FileCopiaDiSicurezza(g_dbKL5500->name(), kCopiaSpostaAnnoDPS99)))
        << "the restore consumes the copy";
}

TEST_F(ClosingYearMoveTest, ARestoreWithoutItsCopyLeavesTheDatabase) {
    const QString percorso = g_dbKL5500->name();
    dialogs.expectMessageContaining("Ripristina_DB_BackupDPS99 - 53 - ").withTitle("sposta anno DPS 99");
    EXPECT_FALSE(Ripristina_DB_Backup(percorso, kCopiaSpostaAnnoDPS99));
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(anni("Spese_Sostenute").size(), 3);
}

}  // namespace
