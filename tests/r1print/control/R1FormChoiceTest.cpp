#include "core/DossierFixture.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "r1print/control/R1FormChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(R1FormChoiceTest, TheFormOfEachDirectiveAndLayout) {
    using M = ModuloStampaR1;
    const struct {
        bool chiusura;
        bool vaOre;
        const char* decentrato;
        M atteso;
    } casi[] = {
        {true, true, "M", M::StRendiconti_M_NEW},
        {true, true, "P", M::StRendiconti_P_NEW},
        {true, false, "M", M::StRendiconti},
        {true, false, "P", M::StRendiconti_P},
        {false, true, "M", M::StRendiconti},
        {false, true, "P", M::StRendiconti_P},
        {false, false, "M", M::StRendiconti},
        {false, false, "P", M::StRendiconti_P},
        {true, true, "", M::Nessuno},
        {true, true, "m", M::Nessuno},
        {false, false, "X", M::Nessuno},
        {true, true, "MP", M::Nessuno},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ScegliModuloStampaR1(c.chiusura, c.vaOre, c.decentrato), c.atteso)
            << c.chiusura << c.vaOre << c.decentrato;
}

class R1FormChoiceContextTest : public DossierFixture {};

TEST_F(R1FormChoiceContextTest, TheWorkingContextsDirectiveAndLayout) {
    build();
    sql("UPDATE Direttiva SET ObbligoChiusura = 'S'");
    g_Decentrato = "M";
    EXPECT_EQ(ModuloStampaR1Corrente(), ModuloStampaR1::StRendiconti_M_NEW);
    g_Decentrato = "P";
    EXPECT_EQ(ModuloStampaR1Corrente(), ModuloStampaR1::StRendiconti_P_NEW);
    sql("UPDATE Direttiva SET ObbligoChiusura = 'N'");
    EXPECT_EQ(ModuloStampaR1Corrente(), ModuloStampaR1::StRendiconti_P);
    g_Decentrato = "M";
    EXPECT_EQ(ModuloStampaR1Corrente(), ModuloStampaR1::StRendiconti);
    g_Decentrato.clear();

    // Both lookups run whatever the layout: a year that is not a number
    // raises even where no form would be shown.
    g_AnnGest = "20X9";
    try {
        ModuloStampaR1Corrente();
        ADD_FAILURE() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

}  // namespace
