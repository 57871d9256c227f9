#include "calc/ApprovedAmountsRounding.h"

#include "../startup/StartupFixture.h"

namespace {

using kl::test::fixture::kCorso;

class ApprovedAmountsRoundingTest : public StartupFixture {
protected:
    void SetUp() override { build(); }
};

TEST_F(ApprovedAmountsRoundingTest, EuroToFiveDecimalsTotalToTwoHalvesToEven) {
    sql(QString("UPDATE Corsi_Spese_Approvate SET Euro = 0.123455, TotEuro = 10.125 WHERE IdAttivita = %1 AND "
                "Cod_Gruppo = 2 AND Cod_Spesa = 1")
            .arg(kCorso));
    sql(QString(
            "UPDATE Corsi_Spese_Approvate SET Euro = Null, TotEuro = 10.135 WHERE IdAttivita = %1 AND Cod_Gruppo = 2 "
            "AND Cod_Spesa = 2")
            .arg(kCorso));
    TotaleSpeseApprovate();
    EXPECT_EQ(rows(QString("SELECT Euro, TotEuro FROM Corsi_Spese_Approvate WHERE IdAttivita = %1 AND Cod_Gruppo = 2 "
                           "ORDER BY Cod_Spesa")
                       .arg(kCorso)),
              (QStringList{"0,12346|10,12", "<null>|10,14"}));
}

}  // namespace
