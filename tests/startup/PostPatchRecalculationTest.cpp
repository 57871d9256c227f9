#include "startup/EuroTotalsFormatting.h"
#include "startup/MaturatiRecalculation.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/db/StatementFailure.h"

namespace {

// Beside the fixture dossier (directive 60-2009, layout "M"): directive
// 61-2009 with layout "P" and 62-2009 with a layout that is neither, both
// grouping items 2.1 and 2.2 into macro-item 11 and item 4.1 into 12.
//  - 2001 ("P"): approved 2.1 at 100.004 and 2.2 at 200.003, and group 17;
//  - 2002 ("P"): approved 2.1 at 10 and 4.1 at 20;
//  - 2003 (neither): approved 2.1 at 50 and group 17;
//  - 2004 (directive 63-2009, which has no Direttiva row);
//  - 2005 ("P", approved 2.1 at 7), with no TblMaturati row.
// Every one but 2005 starts with an old TblMaturati row (99, 9, 1.5) and
// every one has an old partial row.
class PostPatchRecalculationTest : public StartupFixture {
protected:
    void SetUp() override {
        const kl::test::FixtureRow* direttiva =
            dossier.findLocal("Direttiva", "CodDiret", kl::test::fixture::kCodDiret);
        ASSERT_NE(direttiva, nullptr);
        dossier.addLocal(*direttiva).set("CodDiret", 61).set("Decentrato", "P");
        dossier.addLocal(*direttiva).set("CodDiret", 62).set("Decentrato", "X");
        for (int codDiret : {61, 62}) {
            mappa(codDiret, 2, 1, 11);
            mappa(codDiret, 2, 2, 11);
            mappa(codDiret, 4, 1, 12);
        }
        attivita(2001, 61);
        attivita(2002, 61);
        attivita(2003, 62);
        attivita(2004, 63);
        attivita(2005, 61);
        approvata(2001, 2, 1, 100.004);
        approvata(2001, 2, 2, 200.003);
        approvata(2001, 17, 1, 500);
        approvata(2002, 2, 1, 10);
        approvata(2002, 4, 1, 20);
        approvata(2003, 2, 1, 50);
        approvata(2003, 17, 1, 500);
        approvata(2005, 2, 1, 7);
        build();
        for (int id : {2001, 2002, 2003, 2004})
            sql(QStringLiteral("INSERT INTO TblMaturati VALUES (%1, 99, 9, 1.5)").arg(id));
        for (int id : {2001, 2002, 2003, 2004, 2005})
            sql(QStringLiteral("INSERT INTO TblMaturatiParziali VALUES (%1, 99, 9, 99, 9, 1.5)").arg(id));
    }

    void mappa(int codDiret, int gruppo, int spesa, int gruppoM) {
        dossier.addLocal("CdC_Ms")
            .set("CodDiret", codDiret)
            .set("AnnGest", kl::test::fixture::kAnnGest)
            .set("Cod_Gruppo_M", gruppoM)
            .set("Cod_Spesa_M", 1)
            .set("Cod_Gruppo", gruppo)
            .set("Cod_Spesa", spesa);
    }
    void approvata(int id, int gruppo, int spesa, double totEuro) {
        dossier.addApprovedItem(id, gruppo, spesa, 0, 0, 0).set("TotEuro", totEuro);
    }
    void attivita(int id, int codDiret) { addActivity(id, "C").set("CodDiret", codDiret); }

    QStringList maturati() {
        return rows(
            "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita > "
            "2000 ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");
    }
};

TEST_F(PostPatchRecalculationTest, EveryActivityWithMaturatiIsRebuiltByItsDirectiveLayout) {
    RicalcolaMaturatiTutteAttivita();
    EXPECT_EQ(maturati(), (QStringList{
                              // Two partial amounts of one macro-item: one row to two decimals, and the
                              // group-17 row.
                              "2001|11|0|300,01",
                              "2001|17|0|0",
                              "2002|11|0|10",
                              "2002|12|0|20",
                              // Neither "M" nor "P": no partial rows, only the group-17 row is left.
                              "2003|17|0|0",
                              // Without a directive row the activity is not taken.
                              "2004|99|9|1,5",
                          }));
    // The partial rows are rebuilt for the activities taken; the old ones
    // are gone for every activity.
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M FROM TblMaturatiParziali WHERE "
                   "IdAttivita > 2000 ORDER BY IdAttivita, Cod_Gruppo, Cod_Spesa"),
              (QStringList{"2001|2|1|11", "2001|2|2|11", "2002|2|1|11", "2002|4|1|12"}));
    // The working context's directive is back; the activity is the last one.
    EXPECT_EQ(g_CodDiret, kl::test::fixture::kCodDiret);
    EXPECT_EQ(g_AnnGest, kl::test::fixture::kAnnGest);
    EXPECT_EQ(g_IdAttivita, 2003);

    // Repeatable: a second run gives the same rows.
    const QStringList prima = maturati();
    RicalcolaMaturatiTutteAttivita();
    EXPECT_EQ(maturati(), prima);
    dialogs.verify();
}

// An activity of the fixture's "M" directive: its partial maturati come
// from the closing declaration; with no closing rows it keeps only the
// group-17 row of its approved private contribution.
TEST_F(PostPatchRecalculationTest, AnActivityOfAnMDirectiveTakesItsClosingMaturati) {
    sql("INSERT INTO TblMaturati VALUES (1001, 99, 9, 1.5)");
    RicalcolaMaturatiTutteAttivita();
    EXPECT_EQ(rows("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001"),
              (QStringList{"17|0|0"}));
}

TEST_F(PostPatchRecalculationTest, AFailedActivityKeepsItsRowsAndTheOthersGoOn) {
    // 2002's second macro-item fails after its first one was written.
    kl::db::StatementFailure
        guasto("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (2002, 12", 0, 3035,
               kl::db::StatementFailure::Level::Program);
    dialogs.expectMessage("Errore in CaricaMaturatiFormattati Risorse di sistema esaurite.")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    RicalcolaMaturatiTutteAttivita();
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(maturati(),
              (QStringList{"2001|11|0|300,01", "2001|17|0|0", "2002|99|9|1,5", "2003|17|0|0", "2004|99|9|1,5"}));
    dialogs.verify();
}

// An "M" activity whose closing item cannot be valued keeps its maturati
// as they were, after the item's one message naming it: none rebuilt
// from a load that stopped, nor with 0 for the item.
TEST_F(PostPatchRecalculationTest, AnActivityWhoseClosingItemCannotBeValuedKeepsItsMaturati) {
    g_StrutturaProgetto = QStringLiteral("S");
    sql("INSERT INTO TblMaturati VALUES (1001, 99, 9, 1.5)");
    sql("DELETE * FROM CdC_Ms WHERE CodDiret = 60 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, '" +
        kl::test::fixture::kAnnGest + "', 11, 1, 2, 1)");
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2010, 99, 2, 1, 1, 1)");
    kl::db::StatementFailure guasto("\"Cod_Conteggio\" FROM \"Qry_Val_Att_e_Ore\"");
    dialogs.expectMessage("CalcolaMaturatoPerTipo - attività 1001, voce 2.1 - 3035 - Risorse di sistema esaurite.");
    RicalcolaMaturatiTutteAttivita();
    EXPECT_TRUE(guasto.fired());
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = 1001"),
              (QStringList{"99|9|1,5"}));
    EXPECT_TRUE(rows("SELECT IdAttivita FROM TblMaturatiParziali WHERE IdAttivita = 1001").isEmpty());
    // The activities after it are rebuilt.
    EXPECT_EQ(maturati().front(), "2001|11|0|300,01");
}

// A "P" activity whose approved budget stops on an item without mapping
// keeps its maturati as they were, and the budget rows it wrote before the
// stop are taken back; the activities after it are rebuilt.
TEST_F(PostPatchRecalculationTest, APActivityWhoseBudgetLoadStopsKeepsItsMaturati) {
    sql("DELETE * FROM CdC_Ms WHERE CodDiret = 61 AND Cod_Gruppo = 4 AND Cod_Spesa = 1");
    dialogs.expectMessageContaining("dell'attività con id 2002 nelle macrovoci a rendiconto")
        .withTitle("Calcolo preventivi sulle macrovoci di spesa a rendiconto")
        .withIcon(kl::Icon::Critical);
    RicalcolaMaturatiTutteAttivita();
    dialogs.verify();
    EXPECT_EQ(maturati(),
              (QStringList{"2001|11|0|300,01", "2001|17|0|0", "2002|99|9|1,5", "2003|17|0|0", "2004|99|9|1,5"}));
    EXPECT_TRUE(rows("SELECT IdAttivita FROM TblMaturatiParziali WHERE IdAttivita = 2002").isEmpty());
}

// The formatting of one activity on partial rows written by hand: the sum
// to two decimals, and the group-17 row only when the grouping did not
// write macro-item (17, 0) itself (the key holds one).
TEST_F(PostPatchRecalculationTest, TheFormattedRowsOfOneActivity) {
    sql("DELETE * FROM TblMaturatiParziali");
    sql("INSERT INTO TblMaturatiParziali VALUES (2003, 2, 1, 11, 1, 100.004)");
    sql("INSERT INTO TblMaturatiParziali VALUES (2003, 2, 2, 11, 1, 200.003)");
    sql("INSERT INTO TblMaturatiParziali VALUES (2003, 2, 3, 12, 1, 1.125)");
    sql("INSERT INTO TblMaturatiParziali VALUES (2003, 2, 4, 12, 2, -0.5)");
    sql("INSERT INTO TblMaturatiParziali VALUES (2001, 17, 1, 17, 0, 42.5)");
    g_IdAttivita = 2003;
    CaricaMaturatiFormattati();
    g_IdAttivita = 2001;
    CaricaMaturatiFormattati();
    EXPECT_EQ(maturati(), (QStringList{"2001|17|0|42,5", "2002|99|9|1,5", "2003|11|1|300,01", "2003|12|1|1,13",
                                       "2003|12|2|-0,5", "2003|17|0|0", "2004|99|9|1,5"}));
    dialogs.verify();
}

class EuroTotalsFormattingTest : public StartupFixture {
protected:
    void SetUp() override {
        dossier.addConsuntivoItem(1001, 11, 1, 10.127);
        dossier.addConsuntivoItem(1001, 12, 1, 10.1);
        dossier.addConsuntivoItem(1002, 11, 1, 7);
        build();
        sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null WHERE IdAttivita = 1002");
        sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, "
            "1, 2.345)");
        sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 12, "
            "1, 1234567.891)");
    }
    QStringList totali() {
        return rows(
                   "SELECT 'C', IdAttivita, Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi ORDER BY IdAttivita, "
                   "Cod_Gruppo_M") +
               rows(
                   "SELECT 'R', IdAttivita, Cod_Gruppo_M, Totale_Spesa_Euro FROM Riconosciuti ORDER BY "
                   "IdAttivita, Cod_Gruppo_M");
    }
};

TEST_F(EuroTotalsFormattingTest, EveryTotalToTwoDecimals) {
    FormattaTotaliEuro();
    EXPECT_EQ(totali(), (QStringList{"C|1001|11|10,13", "C|1001|12|10,1", "C|1002|11|<null>", "R|1001|11|2,35",
                                     "R|1001|12|1234567,89"}));
}

TEST_F(EuroTotalsFormattingTest, AFailureChangesNeitherTableAndReachesTheCaller) {
    const QStringList prima = totali();
    kl::db::StatementFailure guasto("UPDATE Riconosciuti", 0, 3035, kl::db::StatementFailure::Level::Program);
    try {
        FormattaTotaliEuro();
        ADD_FAILURE() << "the failure is not raised";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 3035);
    }
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(totali(), prima);
}

}  // namespace
