#include "core/CoFinancingOnlyItems.h"

#include "DossierFixture.h"
#include "core/Globals.h"

namespace {

// The fixture's items all "N"; 2.1 made private only, 5.1 (the only item of
// macro-item 12.1) without a flag.
class CoFinancingOnlyItemsTest : public DossierFixture {};

TEST_F(CoFinancingOnlyItemsTest, AnItemOrMacroItemIsPubliclyFundedOnlyWhenItsFlagIsN) {
    build();
    EXPECT_TRUE(SpesaSoloCofinanziamento(2, 1));
    EXPECT_TRUE(SpesaSoloCofinanziamentoM(11, 1));
    sql(
        QStringLiteral("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = 'S' WHERE Cod_Gruppo = 2 AND "
                       "Cod_Spesa = 1"));
    sql(QStringLiteral("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = Null WHERE Cod_Gruppo = 5"));
    EXPECT_FALSE(SpesaSoloCofinanziamento(2, 1));
    EXPECT_TRUE(SpesaSoloCofinanziamento(2, 2));
    EXPECT_FALSE(SpesaSoloCofinanziamentoM(12, 1));
    // Another directive's mapping is not read.
    g_CodDiret = 61;
    EXPECT_EQ(errorNumberOf([] { SpesaSoloCofinanziamentoM(11, 1); }), 3021);
    EXPECT_EQ(errorNumberOf([] { SpesaSoloCofinanziamento(99, 1); }), 3021);
}

}  // namespace
