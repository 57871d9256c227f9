#include "calc/MacroItemMaturati.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/db/StatementFailure.h"

namespace {

// Course 3001 with partial rows of two macro-items, a private item 17.2 of
// code 99 (approved amount 250.5) and closing rows in two years.
class MacroItemMaturatiTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        gruppo(10, "S");
        approvata(kCorso, 17, 2, 0, 250.5, 0, 18, "12");
        sql("INSERT INTO TblMaturatiParziali VALUES (3001, 30, 1, 11, 1, 100.004)");
        sql("INSERT INTO TblMaturatiParziali VALUES (3001, 30, 2, 11, 1, 50.003)");
        sql("INSERT INTO TblMaturatiParziali VALUES (3001, 30, 3, 12, 1, 1.125)");
        sql("INSERT INTO TblMaturatiParziali VALUES (3002, 30, 3, 12, 1, 7)");
        sql("INSERT INTO TblMaturati VALUES (3001, 16, 1, 99)");
        sql("INSERT INTO TblMaturati VALUES (3002, 12, 1, 5)");
        for (const QString riga : {"2009, 99", "2010, 99", "2009, 1"})
            sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) VALUES "
                "(3001, " +
                riga + ", 1)");
    }
    QStringList maturati() {
        return rows(
            "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita, "
            "Cod_Gruppo_M, Cod_Spesa_M");
    }
    QStringList contributi() {
        return rows(
            "SELECT AnnoSolare, Quadrimestre, ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = "
            "3001 ORDER BY AnnoSolare, Quadrimestre");
    }
};

TEST_F(MacroItemMaturatiTest, OneRowPerMacroItemStoredToTwoDecimalsAndThePrivateContribution) {
    CaricaMacrovoci580(kCorso);
    // 100.004 + 50.003 = 150.007; the pattern "########0.00" sends a half
    // away from zero, as the section-1 window stores the same table.
    EXPECT_EQ(maturati(), (QStringList{"3001|11|1|150,01", "3001|12|1|1,13", "3002|12|1|5"}));
    EXPECT_EQ(contributi(), (QStringList{"2009|1|1", "2009|99|250,5", "2010|99|250,5"}));
    CaricaMacrovoci580(kCorso);  // nothing accumulates
    EXPECT_EQ(maturati(), (QStringList{"3001|11|1|150,01", "3001|12|1|1,13", "3002|12|1|5"}));
    // Without partial rows the activity keeps no row.
    CaricaMacrovoci580(kAccorpato2);
    EXPECT_EQ(maturati().size(), 3);
}

TEST_F(MacroItemMaturatiTest, ATotalIsStoredAsThePatternOfTwoDecimalsGivesIt) {
    // Decimal halves, whatever their binary value: away from zero.
    const struct {
        const char* somma;
        const char* atteso;
    } casi[] = {{"1.005", "1,01"}, {"2.675", "2,68"}, {"0.125", "0,13"}, {"15.495", "15,5"}, {"15.494", "15,49"}};
    for (const auto& caso : casi) {
        sql("DELETE * FROM TblMaturatiParziali");
        sql(QStringLiteral("INSERT INTO TblMaturatiParziali VALUES (3002, 30, 3, 12, 1, %1)").arg(caso.somma));
        CaricaMacrovoci580(kAccorpato1);
        EXPECT_EQ(rows("SELECT Tot_Spesa FROM TblMaturati WHERE IdAttivita = 3002"), QStringList{caso.atteso})
            << caso.somma;
    }
}

TEST_F(MacroItemMaturatiTest, Directive4Of2013NeverWritesTheContributionButResetsGroup10) {
    g_CodDiret = 4;
    g_AnnGest = "2013";
    CaricaMacrovoci580(kCorso);
    EXPECT_EQ(contributi(), (QStringList{"2009|1|1", "2009|99|1", "2010|99|1"}));
    EXPECT_EQ(value("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10").stringValue(), "N");
}

TEST_F(MacroItemMaturatiTest, AnActivityWhosePrivateItemIsInGroup10HasNoPrivateFunding) {
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 17");
    approvata(kCorso, 10, 1, 0, 80, 0);
    EXPECT_FALSE(AttivitaConFontiPrivate(kCorso));
    EXPECT_EQ(value("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10").stringValue(), "N");
    CaricaMacrovoci580(kCorso);
    EXPECT_EQ(contributi(), (QStringList{"2009|1|1", "2009|99|1", "2010|99|1"}));
}

TEST_F(MacroItemMaturatiTest, AFailedRebuildLeavesBothTablesAsTheyWere) {
    const QStringList prima = maturati();
    kl::db::StatementFailure guasto("UPDATE Spese_Sostenute", 0, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessage("Errore in CaricaMacrovoci580 Risorse di sistema esaurite.")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    CaricaMacrovoci580(kCorso);
    EXPECT_TRUE(guasto.fired());
    dialogs.verify();
    EXPECT_EQ(maturati(), prima);
    EXPECT_EQ(contributi(), (QStringList{"2009|1|1", "2009|99|1", "2010|99|1"}));
}

TEST_F(MacroItemMaturatiTest, TheDebugRunModeRetriesTheRebuildABoundedNumberOfTimes) {
    g_ModoEsecuzione = "DEBUG";
    kl::db::StatementFailure guasto("UPDATE Spese_Sostenute", 0, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessage("Errore in CaricaMacrovoci580 Risorse di sistema esaurite.");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    CaricaMacrovoci580(kCorso);
    dialogs.verify();
    EXPECT_EQ(maturati(), (QStringList{"3001|11|1|150,01", "3001|12|1|1,13", "3002|12|1|5"}));
    EXPECT_EQ(contributi(), (QStringList{"2009|1|1", "2009|99|250,5", "2010|99|250,5"}));
}

}  // namespace
