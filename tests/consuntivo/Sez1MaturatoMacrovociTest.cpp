#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "consuntivo/Sez1MaturatoMacrovoci.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"

namespace {

using namespace kl::test::fixture;

// The principal course's partial maturato: two items of the direct costs
// (11-1), one of the indirect costs (12-1) and the private contribution's
// (17-1); group 17 the one private group, counting code 99 (the approved
// 2000 of item 17-1).
class Sez1MaturatoMacrovociTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("UPDATE Corsi SET ConteggioContrPrivato = 99");
        parziale(2, 1, 11, 100.004);
        parziale(2, 2, 11, 50.001);
        parziale(5, 1, 12, 1.125);
        parziale(17, 1, 17, 300);
        parziale(2, 1, 11, 999, kIntervento);
        sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 4, 1, 7)");
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, ContribPrivatoEuro) VALUES "
            "(1001, 0, 99, 1500)");
    }
    void parziale(int gruppo, int spesa, int gruppoM, double euro, int id = kCorso) {
        sql(QStringLiteral("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa, Cod_Gruppo_M, "
                           "Cod_Spesa_M, Tot_Spesa) VALUES (%1, %2, %3, %4, 1, %5)")
                .arg(id)
                .arg(gruppo)
                .arg(spesa)
                .arg(gruppoM)
                .arg(euro, 0, 'f', 3));
    }
    QStringList maturati() {
        return righeTesto(
            "SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM "
            "TblMaturati ORDER BY IdAttivita, Cod_Gruppo_M");
    }
    QStringList contributo() {
        return righeTesto("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99");
    }
};

// One row per macro-item with the sum of its items to two decimals, halves
// away from zero; the private macro-item takes the closing declaration's
// contribution; the grid rows come in the query's order with their total.
TEST_F(Sez1MaturatoMacrovociTest, MacroItemsWithTheClosingPrivateContribution) {
    const MaturatoMacrovoci m = CaricaMacrovoci(kCorso, true);
    ASSERT_TRUE(m.fatto);
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|150.01", "1001|12|1|1.13", "1001|17|1|1500"}));
    EXPECT_EQ(contributo(), QStringList{"1500"}) << "a contribution already stored is not written";
    QStringList righe;
    for (const auto& r : m.righe) righe << r.descrizione + u'=' + QString::number(r.euro);
    righe.sort();
    EXPECT_EQ(righe, (QStringList{"Contr. privato=1500", "Costi diretti=150.01", "Costi indiretti=1.13"}));
    EXPECT_DOUBLE_EQ(m.totale, 1651.14);
    EXPECT_TRUE(m.contributoPrivato);
}

// A closing contribution of 0 is computed and stored in both tables;
// without the contribution step (a type-82 project) the summed maturato
// stays and the closing declaration is not read.
TEST_F(Sez1MaturatoMacrovociTest, ZeroContributionComputedAndVariantWithout) {
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 0");
    ASSERT_TRUE(CaricaMacrovoci(kCorso, true).fatto);
    EXPECT_EQ(maturati().last(), "1001|17|1|2000");
    EXPECT_EQ(contributo(), QStringList{"2000"});

    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null");
    ASSERT_TRUE(CaricaMacrovoci(kCorso, false).fatto);
    EXPECT_EQ(maturati().last(), "1001|17|1|300");
}

// An activity without partial rows loses its rows; a private contribution
// that does not concern the activity is never read.
TEST_F(Sez1MaturatoMacrovociTest, NoPartialRowsAndNoPrivateGroup) {
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null");
    sql("DELETE FROM TblMaturatiParziali WHERE IdAttivita = 1001");
    const MaturatoMacrovoci m = CaricaMacrovoci(kCorso, true);
    ASSERT_TRUE(m.fatto);
    EXPECT_EQ(maturati(), QStringList{});
    EXPECT_TRUE(m.righe.isEmpty());
    EXPECT_EQ(m.totale, 0);
    EXPECT_FALSE(m.contributoPrivato);
}

// A declaration saved before version 5.2.0 (Null contribution) stops the
// program after its message, the maturato left as it was.
TEST_F(Sez1MaturatoMacrovociTest, NullContributionOfOldDataEndsTheProgram) {
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null");
    dialogs.expectMessage(
        "La dichiarazione di Chiusura è stata gestita con una versione dell'applicativo anteriore alla 5.2.0.\r\n"
        "E' necessario tornare nella dichiarazione di chiusura e riconfermare i dati.\r\n"
        "Sarà necessario riavviare l'applicativo");
    EXPECT_THROW(CaricaMacrovoci(kCorso, true), kl::ProgramEnded);
    EXPECT_EQ(maturati(), QStringList{"1001|4|1|7"});
}

// No closing declaration, or no private macro-item: the error message, and
// TblMaturati and the declaration as they were.
TEST_F(Sez1MaturatoMacrovociTest, AFailureLeavesTheTablesAsTheyWere) {
    sql("DELETE FROM TblMaturatiParziali WHERE Cod_Gruppo_M = 17");
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 0");
    dialogs.expectMessageContaining("Errore in CaricaMacrovoci ").withTitle("ERRORE");
    const MaturatoMacrovoci m = CaricaMacrovoci(kCorso, true);
    EXPECT_FALSE(m.fatto);
    EXPECT_EQ(maturati(), QStringList{"1001|4|1|7"});
    EXPECT_EQ(contributo(), QStringList{"0"});

    sql("DELETE FROM Spese_Sostenute");
    parziale(17, 1, 17, 300);
    dialogs.expectMessageContaining("Errore in CaricaMacrovoci ").withTitle("ERRORE");
    EXPECT_FALSE(CaricaMacrovoci(kCorso, true).fatto);
    EXPECT_EQ(maturati(), QStringList{"1001|4|1|7"});
}

// The approved budget of the P-layout window: the summed items without the
// closing contribution (a Null one is never read); a failure is its own
// message, with the rebuild undone.
TEST_F(Sez1MaturatoMacrovociTest, ApprovedBudgetOfThePLayoutWindow) {
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = Null");
    const MaturatoMacrovoci m = CaricaMacroVociPreventivo(kCorso);
    ASSERT_TRUE(m.fatto);
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|150.01", "1001|12|1|1.13", "1001|17|1|300"}));
    EXPECT_DOUBLE_EQ(m.totale, 451.14);
    EXPECT_EQ(m.righe.size(), 3);
    EXPECT_TRUE(m.contributoPrivato);

    kl::db::StatementFailure guasto("INSERT INTO TblMaturati", 1, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessage("CaricaMacroVoci - 3035 - Risorse di sistema esaurite.")
        .withTitle("Contattare il servizio di assistenza V.M.T. riportando questo messaggio")
        .withIcon(kl::Icon::Critical);
    const MaturatoMacrovoci fallito = CaricaMacroVociPreventivo(kCorso);
    dialogs.verify();
    EXPECT_FALSE(fallito.fatto);
    EXPECT_TRUE(fallito.righe.isEmpty());
    EXPECT_EQ(maturati(), (QStringList{"1001|11|1|150.01", "1001|12|1|1.13", "1001|17|1|300"}));
}

}  // namespace
