#include "maintenance/closing/ClosingDownloadSteps.h"

#include "ClosingFixture.h"
#include "support/StructureStopMessage.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kIntervento;
using kl::test::fixture::kNumPratica;

// The dossier's three activities, 100 hours each, with stale macro-item
// rows from an earlier recomputation; the closing declares items 2.1
// (code 99: its approved total, 100.005) and 2.2 (code 14: nothing accrues)
// of the intervention, mapped by the directive to macro-item 11.1.
class MaturatoRecalculationTest : public ClosingFixture {
protected:
    void SetUp() override {
        ClosingFixture::SetUp();
        g_StrutturaProgetto = QStringLiteral("S");
        sql("DELETE * FROM TblMaturatiParziali");
        sql("DELETE * FROM TblMaturati");
        sql("UPDATE Corsi SET DurataAnnOre = 100");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 14 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003 AND Cod_Gruppo = 2 AND Cod_Spesa = 1");
        sql("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99");
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale, Euro, TotEuro) VALUES (1003, 2, 1, 18, 1003, 1, 100.005)");
        for (const char* voce : {"2, 1", "2, 2"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1003, 2010, 99, %1, 1, 1)")
                    .arg(QLatin1String(voce)));
        for (const int id : {kCorso, kCorsoAccorpato, kIntervento})
            sql(QStringLiteral("INSERT INTO TblMaturati VALUES (%1, 16, 1, 99)").arg(id));
    }
    // The private funding: group 17 is the private one, and group 10 still says so too until
    // the first question about an activity resets it. The course (code 99)
    // has a group-10 row before its two stages of item 17-1 (the lowest
    // stage counts: 20); the merged course has only a group-10 row (no
    // private funding: its closing row keeps 777); the intervention (code
    // 14) declares item 17-1 in two years (the first counts: 3 / 6 x 100).
    void fontiPrivate() {
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("DELETE * FROM Centri_di_Costo WHERE Cod_Gruppo = 10");
        sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Concorre_Fonti) VALUES (10, 'Altri', 'S')");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo IN (10, 17)");
        sql("DELETE * FROM Val_Att_e_Ore_Provvi");
        sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1003");
        for (const char* approvata : {"1001, 10, 1, 18, 1, 7", "1001, 17, 1, 18, 1, 30", "1001, 17, 1, 17, 1, 20",
                                      "1002, 10, 1, 18, 1, 5", "1003, 17, 1, 18, 6, 100"})
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                               "StatoAvanzamentoSpesa, Allievi_Valore, TotEuro) VALUES (%1)")
                    .arg(QLatin1String(approvata)));
        for (const char* dichiarata : {"2011, 99, 17, 1, 9", "2010, 99, 17, 1, 3"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att) VALUES (1003, %1)")
                    .arg(QLatin1String(dichiarata)));
        sql("DELETE * FROM Spese_Sostenute WHERE Quadrimestre = 99");
        for (const int id : {kCorso, kCorsoAccorpato, kIntervento})
            sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) "
                               "VALUES (%1, 2010, 99, 777)")
                    .arg(id));
    }
    QStringList maturati() {
        return rows("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita");
    }
};

TEST_F(MaturatoRecalculationTest, EveryActivityOfTheDossierIsRebuiltFromItsClosingItems) {
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    // Activities without closing items keep no row; the sum (100.005 + 0)
    // is stored to the cent, a half away from zero; the scratch table of the
    // partial amounts is left empty.
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
    EXPECT_EQ(rows("SELECT IdAttivita FROM TblMaturatiParziali"), QStringList());
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, ARecalculationReplacesTheSumsRatherThanAddingToThem) {
    // Partial rows an earlier load left for the activity, then the dossier
    // recomputed twice.
    sql("INSERT INTO TblMaturatiParziali VALUES (1003, 2, 1, 11, 1, 500)");
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), QStringList{"1003|11|1|100,01"});
}

TEST_F(MaturatoRecalculationTest, EachActivityTakesTheRowsItsOwnLoadReads) {
    // Item 2.2 now accrues Euro x Val_Att x 100 hours. The course declares
    // both items, item 2.2 in two years (each of its rows takes the first
    // year's values), and has item 2.1 approved at two stages (the lowest
    // counts): 10.005 + 2 x (0.01 x 2 x 100). The intervention's item 2.2
    // has no approved row: the error is shown once, by the item, and the
    // recomputation fails (the closing download then restores):
    // the intervention keeps its rows, none written with 0 for the item.
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 1 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 2 AND Cod_Spesa IN (1, 2) AND IdAttivita IN (1001, "
        "1003)");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Euro, TotEuro) VALUES (1003, 2, 1, 18, 1003, 1, 100.005)");
    for (const char* approvata : {"2, 1, 18, 1001, 1, 30", "2, 1, 17, 1001, 1, 10.005", "2, 2, 18, 1001, 0.01, 5"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro) VALUES (1001, %1)")
                .arg(QLatin1String(approvata)));
    for (const char* dichiarata : {"2011, 99, 2, 2, 7", "2010, 99, 2, 2, 2", "2010, 99, 2, 1, 1"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (1001, %1, 1)")
                .arg(QLatin1String(dichiarata)));
    // Told once, by the item, naming the activity and the item.
    dialogs.expectMessage("CalcolaMaturatoPerTipo - attività 1003, voce 2.2 - 3021 - Nessun record corrente.");
    EXPECT_FALSE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|14,01", "1003|16|1|99"}));
    EXPECT_EQ(rows("SELECT IdAttivita FROM TblMaturatiParziali"), QStringList());
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, APrincipalCourseAddsItsMergedCoursesTotalsToItsOwn) {
    // Under structure "N" the course counts the approved total of its merged
    // course beside its own (10.005 + 0.001); the merged course, declaring
    // the same item, keeps its own.
    g_StrutturaProgetto = QStringLiteral("N");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1 AND IdAttivita IN (1001, 1002)");
    for (const char* approvata : {"1001, 2, 1, 18, 1001, 1, 10.005", "1002, 2, 1, 18, 1001, 1, 0.001"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, IdCorsoPrincipale, Euro, TotEuro) VALUES (%1)")
                .arg(QLatin1String(approvata)));
    for (const char* id : {"1001", "1002"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, 2010, 99, 2, 1, 1, 1)")
                .arg(QLatin1String(id)));
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|10,01", "1002|11|1|0", "1003|11|1|100,01"}));
    dialogs.verify();
}

TEST_F(MaturatoRecalculationTest, EachActivitysPrivateContributionComesFromItsOwnRowsAfterGroupTenIsReset) {
    fontiPrivate();
    EXPECT_TRUE(RicalcolaMaturatiPratica(kNumPratica));
    EXPECT_EQ(rows("SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY "
                   "IdAttivita"),
              (QStringList{"1001|20", "1002|777", "1003|50"}));
    EXPECT_EQ(rows("SELECT Concorre_Fonti FROM Centri_di_Costo WHERE Cod_Gruppo = 10"), QStringList{"N"});
    dialogs.verify();
}

// A private contribution that cannot be computed (the intervention's
// approved trainee value made 0) fails its activity's rebuild, after both
// messages, and the recomputation: no closing row takes a 0 for it.
TEST_F(MaturatoRecalculationTest, APrivateContributionThatCannotBeComputedFailsTheRecomputation) {
    fontiPrivate();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 1003 AND Cod_Gruppo = 17");
    const QString divisione = kl::standardErrorDescription(kl::err::DivisionByZero);
    dialogs.expectMessage("11 - " + divisione);
    dialogs.expectMessage("Errore in CaricaMacrovoci580 " + divisione).withTitle("ERRORE");
    EXPECT_FALSE(RicalcolaMaturatiPratica(kNumPratica));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY "
                   "IdAttivita"),
              (QStringList{"1001|777", "1002|777", "1003|777"}));
}

TEST_F(MaturatoRecalculationTest, WhenTheProgramEndsHalfWayTheActivitiesDoneBeforeStayDone) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(RicalcolaMaturatiPratica(kNumPratica), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(maturati(), QStringList{"1003|16|1|99"});
}

}  // namespace
