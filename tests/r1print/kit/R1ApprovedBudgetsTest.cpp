// The approved macro-item totals the R/1 pages print: the figures a load
// of the budget by macro-item stores, to the cent, read without writing.

#include "r1print/R1Fixture.h"

#include "r1print/kit/R1ApprovedBudgets.h"

#include "calc/MacroItemMaturati.h"
#include "calc/PartialMaturati.h"
#include "core/Globals.h"
#include "support/fixtures/DatabaseListing.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class R1ApprovedBudgets : public R1Fixture {
protected:
    static QStringList righe(const QString& sorgente, const QString& filtro) {
        return kl::test::rowLines(*g_dbKL5500, QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                                                              "Descrizione, Descr_Breve, Tot_Spesa FROM ") +
                                                   sorgente + QStringLiteral(" WHERE ") + filtro +
                                                   QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    }
};

// Each reported activity, its approved items with fractions of a cent: the
// rows read are those a load of its budget then stores (each sum to the cent), and
// reading them wrote nothing. With the private contribution the group 17
// row is read too, the others the same.
TEST_F(R1ApprovedBudgets, TheRebuildsFiguresReadWithoutWriting) {
    buildR1();
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = TotEuro + 0.004 WHERE Cod_Gruppo = 2");
    for (const int id : {fx::kCorso, fx::kCorsoAccorpato, fx::kIntervento}) {
        SCOPED_TRACE(id);
        const QString attivita = QStringLiteral("IdAttivita = %1").arg(id);
        const QStringList lette = righe(MacrovociApprovateR1(false), attivita);
        ASSERT_FALSE(lette.isEmpty());
        EXPECT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturati").isEmpty());
        EXPECT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturatiParziali").isEmpty());
        EXPECT_EQ(righe(MacrovociApprovateR1(true), attivita + QStringLiteral(" AND Cod_Gruppo_M <> 17")), lette);

        // The budget by item summed into TblMaturati as a load of the
        // macro-items sums it.
        g_IdAttivita = id;
        ASSERT_TRUE(CaricaPreventiviParziali());
        CaricaMacrovoci580(id);
        EXPECT_EQ(righe(QStringLiteral("QryMacrovoci"), attivita), lette);
        sql("DELETE FROM TblMaturati");
        sql("DELETE FROM TblMaturatiParziali");
    }
    // 24000.004 + 6000.004 + 13500 of the course's direct costs.
    EXPECT_EQ(righe(MacrovociApprovateR1(false), QStringLiteral("IdAttivita = 1001 AND Cod_Gruppo_M = 11")),
              QStringList{"1001\t11\t0\t'Totale costi diretti'\t'Costi diretti'\t43500.010000000002"});
    EXPECT_EQ(righe(MacrovociApprovateR1(true), QStringLiteral("Cod_Gruppo_M = 17")),
              QStringList{"1001\t17\t0\t'Contributo privato'\t'Contr. privato'\t2000"});
}

}  // namespace
